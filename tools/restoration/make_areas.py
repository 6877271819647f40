#!/usr/bin/env python3
"""Writes the main restoration area collection (Assets/RestorationArea Collections/...).

The areas, their scenes, task trees, costs and rewards are authored here as plain Python and written as the
JSON the game reads. Identifiers are fixed text (never renumber them: saved progress names them); scene
target GUIDs are derived from the area and object names, so rerunning the script changes nothing.
Run: python3 tools/restoration/make_areas.py
"""
import json
import os
import uuid

NAMESPACE = uuid.UUID("6f1d2c36-4b7e-4d0a-9a43-3a1c5e0b7d21")


def guid(area, name):
    return str(uuid.uuid5(NAMESPACE, area + "/" + name))


class Area:
    def __init__(self, ident, name, key, text, rewards):
        self.ident, self.name, self.key, self.text, self.rewards = ident, name, key, text, rewards
        self.objects = [{"m_Name": "Ground", "m_Art": key + ".ground", "m_Position": [0, 0], "m_Size": [1080, 1920]}]
        self.roots = []

    def obj(self, name, art, pos, size, animations=(), rotation=0):
        o = {"m_Name": name, "m_Guid": guid(self.ident, name), "m_Art": art, "m_Position": list(pos), "m_Size": list(size)}
        if animations:
            o["m_Animations"] = list(animations)
        if rotation:
            o["m_Rotation"] = rotation
        self.objects.append(o)
        return name

    def size_of(self, name):
        return next(o["m_Size"] for o in self.objects if o["m_Name"] == name)

    def target(self, name):
        return guid(self.ident, name)


class Graph:
    """Nodes in order; each node's outputs are later nodes."""

    def __init__(self, area):
        self.area, self.nodes = area, []

    def add(self, action, after=()):
        self.nodes.append({"m_Action": action, "m_Output": []})
        index = len(self.nodes) - 1
        for a in after:
            self.nodes[a]["m_Output"].append(index)
        return index

    def reveal(self, name, after=(), particles="sparkle"):
        return self.add({"type": "RestorationRevealObjectAction", "m_Target": self.area.target(name),
                         "m_RevealParticlesTemplate": particles, "m_RevealParticleDelay": 0.1}, after)

    def conceal(self, name, after=()):
        return self.add({"type": "RestorationConcealObjectAction", "m_Target": self.area.target(name),
                         "m_ConcealParticlesTemplate": "dust"}, after)

    def sprite(self, name, art, after=()):
        return self.add({"type": "RestorationChangeSpriteAction", "m_Target": self.area.target(name), "m_Sprite": art,
                         "m_SpriteSize": self.area.size_of(name)}, after)

    def play(self, name, state, after=()):
        return self.add({"type": "RestorationPlayAnimationAction", "m_Target": self.area.target(name), "m_Animation": state}, after)

    def delay(self, seconds, after=()):
        return self.add({"type": "RestorationDelayAction", "m_Duration": seconds}, after)

    def zoom(self, name, amount=0.35, after=()):
        return self.add({"type": "RestorationZoomFocusObjectAction", "m_Target": self.area.target(name),
                         "m_ZoomAmount": amount, "m_ZoomDuration": 0.8}, after)

    def zoom_out(self, after=()):
        return self.add({"type": "RestorationZoomOutAction", "m_ZoomDuration": 0.8}, after)

    def dialogue(self, script, after=()):
        return self.add({"type": "RestorationCreateDialogueViewAction", "m_Dialogue": script}, after)

    def json(self):
        return {"m_RootNode": 0, "m_Nodes": self.nodes}


def task(ident, title, icon, cost, graph, children=()):
    return {"m_Task": {"m_UniqueIdentifier": ident, "m_Title": title, "m_Icon": icon, "m_Cost": cost,
                       "m_ActionGraph": graph.json()}, "m_Branches": list(children)}


def coins(n):
    return {"type": "CoinReward", "m_Quantity": n}


def garden():
    a = Area("area.garden", "The Garden", "garden", "Weeds, a dry fountain and a bare old tree: the garden waits for a gardener.",
             [coins(300), {"type": "UndoConsumableReward", "m_Quantity": 2}])
    a.obj("Path", "garden.path.broken", (0, -170), (520, 1100))
    a.obj("Tree", "garden.tree.bare", (-310, 520), (440, 560), ["Sway"])
    a.obj("Fountain", "garden.fountain.broken", (40, 300), (460, 520), ["Splash"])
    a.obj("Butterflies", "garden.butterflies", (260, 610), (300, 220), ["Bob"])
    a.obj("FlowerbedLeft", "garden.flowerbed", (-330, -20), (360, 240))
    a.obj("FlowerbedRight", "garden.flowerbed", (350, 90), (320, 220))
    a.obj("LampLeft", "garden.lamp", (-430, -230), (130, 320), ["Glow"])
    a.obj("LampRight", "garden.lamp", (480, -420), (130, 320), ["Glow"])
    a.obj("Bench", "garden.bench", (335, -140), (300, 190))
    a.obj("WeedsA", "garden.weeds", (-300, 160), (300, 200))
    a.obj("WeedsB", "garden.weeds", (330, -60), (280, 190))
    a.obj("WeedsC", "garden.weeds", (-290, -200), (260, 170))

    g = Graph(a); r = g.delay(0.2); [g.conceal(w, [r]) for w in ("WeedsA", "WeedsB", "WeedsC")]
    weeds = g
    g = Graph(a); z = g.zoom("Path", 0.25); s = g.sprite("Path", "garden.path", [z]); g.zoom_out([s]); path = g
    g = Graph(a); z = g.zoom("Tree", 0.4); s = g.sprite("Tree", "garden.tree", [z]); p = g.play("Tree", "Sway", [s]); g.zoom_out([p]); tree = g
    g = Graph(a); r = g.delay(0.1); g.reveal("FlowerbedLeft", [r]); g.reveal("FlowerbedRight", [r]); beds = g
    g = Graph(a); z = g.zoom("Fountain", 0.45); s = g.sprite("Fountain", "garden.fountain", [z]); p = g.play("Fountain", "Splash", [s])
    d = g.dialogue("Dialogue/Dialogues/DialogueScript (garden fountain)", [p]); g.zoom_out([d]); fountain = g
    g = Graph(a); g.reveal("Bench"); bench = g
    g = Graph(a); l = g.reveal("LampLeft"); r = g.reveal("LampRight", [l]); g.play("LampLeft", "Glow", [r]); g.play("LampRight", "Glow", [r]); lamps = g
    g = Graph(a); r = g.reveal("Butterflies"); g.play("Butterflies", "Bob", [r]); butterflies = g

    a.roots = [
        task("garden.weeds", "Pull the weeds", "garden.weeds", 1, weeds, [
            task("garden.path", "Lay the stone path", "garden.path", 1, path, [
                task("garden.flowerbeds", "Plant the flowerbeds", "garden.flowerbed", 2, beds, [
                    task("garden.bench", "Place a bench", "garden.bench", 2, bench)])]),
            task("garden.tree", "Prune the old tree", "garden.tree", 2, tree, [
                task("garden.fountain", "Mend the fountain", "garden.fountain", 3, fountain, [
                    task("garden.lamps", "Light the lamps", "garden.lamp", 3, lamps)])])]),
        task("garden.butterflies", "Invite the butterflies", "garden.butterflies", 3, butterflies),
    ]
    return a


def terrace():
    a = Area("area.terrace", "The Terrace", "terrace", "A sea view under rubble and cracked tiles. Bring back the summer evenings.",
             [coins(450), {"type": "WildCardConsumableReward", "m_Quantity": 2}])
    a.obj("Lights", "terrace.lights", (0, 640), (1000, 200), ["Glow"])
    a.obj("Railing", "terrace.railing.broken", (0, 470), (1080, 230))
    a.obj("Tiles", "terrace.tiles.cracked", (0, -130), (760, 500))
    a.obj("Pergola", "terrace.pergola", (0, 200), (1000, 640))
    a.obj("Umbrella", "terrace.umbrella", (330, 120), (360, 520), ["Sway"])
    a.obj("Table", "terrace.table", (-60, -20), (520, 360))
    a.obj("PlanterLeft", "terrace.planter", (-420, -260), (200, 280), ["Bob"])
    a.obj("PlanterRight", "terrace.planter", (430, -330), (200, 280), ["Bob"])
    a.obj("DebrisA", "terrace.debris", (-230, 90), (440, 300))
    a.obj("DebrisB", "terrace.debris", (260, -260), (420, 280))

    g = Graph(a); r = g.delay(0.2); g.conceal("DebrisA", [r]); g.conceal("DebrisB", [r]); debris = g
    g = Graph(a); z = g.zoom("Tiles", 0.2); s = g.sprite("Tiles", "terrace.tiles", [z]); g.zoom_out([s]); tiles = g
    g = Graph(a); z = g.zoom("Railing", 0.3); s = g.sprite("Railing", "terrace.railing", [z]); g.zoom_out([s]); railing = g
    g = Graph(a); g.reveal("Pergola"); pergola = g
    g = Graph(a); g.reveal("Table"); table = g
    g = Graph(a); r = g.reveal("Umbrella"); g.play("Umbrella", "Sway", [r]); umbrella = g
    g = Graph(a); l = g.reveal("PlanterLeft"); r = g.reveal("PlanterRight", [l]); g.play("PlanterLeft", "Bob", [r]); g.play("PlanterRight", "Bob", [r]); plants = g
    g = Graph(a); r = g.reveal("Lights"); p = g.play("Lights", "Glow", [r]); g.dialogue("Dialogue/Dialogues/DialogueScript (terrace lights)", [p]); lights = g

    a.roots = [
        task("terrace.debris", "Clear the rubble", "terrace.debris", 2, debris, [
            task("terrace.tiles", "Re-lay the tiles", "terrace.tiles", 2, tiles, [
                task("terrace.railing", "Mend the railing", "terrace.railing", 3, railing, [
                    task("terrace.pergola", "Raise the pergola", "terrace.pergola", 3, pergola, [
                        task("terrace.table", "Set the table", "terrace.table", 3, table, [
                            task("terrace.umbrella", "Open the parasol", "terrace.umbrella", 3, umbrella)])])]),
                task("terrace.plants", "Pot the plants", "terrace.planter", 4, plants)])]),
        task("terrace.lights", "Hang the lights", "terrace.lights", 4, lights),
    ]
    return a


def reading_room():
    a = Area("area.readingroom", "The Reading Room", "room", "Dust sheets over every shelf. Make the old reading room warm again.",
             [coins(600), {"type": "UndoConsumableReward", "m_Quantity": 3}, {"type": "WildCardConsumableReward", "m_Quantity": 3}])
    a.obj("Window", "room.window.dirty", (0, 560), (460, 520))
    a.obj("Shelf", "room.shelf.empty", (-330, 250), (380, 640))
    a.obj("Fireplace", "room.fireplace.cold", (320, 190), (420, 500), ["Glow"])
    a.obj("Rug", "room.rug", (0, -250), (780, 300))
    a.obj("Lamp", "room.lamp", (-440, -40), (140, 380), ["Glow"])
    a.obj("Armchair", "room.armchair", (-190, -120), (360, 380))
    a.obj("Cat", "room.cat", (210, -250), (220, 170), ["Bob"])
    a.obj("SheetShelf", "room.sheet", (-330, 240), (420, 680))
    a.obj("SheetFireplace", "room.sheet", (320, 180), (460, 540))

    g = Graph(a); r = g.delay(0.2); g.conceal("SheetShelf", [r]); g.conceal("SheetFireplace", [r]); sheets = g
    g = Graph(a); z = g.zoom("Window", 0.3); s = g.sprite("Window", "room.window", [z]); g.zoom_out([s]); window = g
    g = Graph(a); z = g.zoom("Shelf", 0.3); s = g.sprite("Shelf", "room.shelf", [z]); g.zoom_out([s]); shelf = g
    g = Graph(a); z = g.zoom("Fireplace", 0.35); s = g.sprite("Fireplace", "room.fireplace", [z]); p = g.play("Fireplace", "Glow", [s]); g.zoom_out([p]); fire = g
    g = Graph(a); g.reveal("Rug"); rug = g
    g = Graph(a); g.reveal("Armchair"); chair = g
    g = Graph(a); r = g.reveal("Lamp"); g.play("Lamp", "Glow", [r]); lamp = g
    g = Graph(a); r = g.reveal("Cat"); p = g.play("Cat", "Bob", [r]); g.dialogue("Dialogue/Dialogues/DialogueScript (reading room cat)", [p]); cat = g

    a.roots = [
        task("room.sheets", "Lift the dust sheets", "room.sheet", 3, sheets, [
            task("room.window", "Wash the window", "room.window", 3, window, [
                task("room.fire", "Light the fire", "room.fireplace", 4, fire)]),
            task("room.shelf", "Fill the bookshelf", "room.shelf", 3, shelf, [
                task("room.rug", "Roll out the rug", "room.rug", 4, rug, [
                    task("room.armchair", "Bring in the armchair", "room.armchair", 4, chair, [
                        task("room.lamp", "Set a reading lamp", "room.lamp", 4, lamp)])])])]),
        task("room.cat", "Welcome the cat", "room.cat", 5, cat),
    ]
    return a


def area_json(a):
    return {
        "m_Identifier": a.ident,
        "m_AreaName": a.name,
        "m_AreaCollectionButtonIcon": a.key + (".fountain" if a.key == "garden" else ".table" if a.key == "terrace" else ".armchair"),
        "m_AreaCollectionInspectorBackground": a.key + ".ground",
        "m_AreaCollectionInspectorText": a.text,
        "m_RestorationScene": {"m_Name": a.name, "m_Backdrop": a.key + ".ground", "m_Objects": a.objects},
        "m_RestorationTasks": {"m_Branches": a.roots},
        "m_Rewards": {"m_Rewards": a.rewards, "m_QuickRewardViewTitle": a.name + " restored",
                      "m_QuickRewardViewDescription": "Your reward for restoring " + a.name.lower()},
    }


def main():
    root = os.path.join(os.path.dirname(__file__), "..", "..", "Assets", "RestorationArea Collections")
    os.makedirs(root, exist_ok=True)
    doc = {"type": "RestorationAreaCollection", "m_Areas": [area_json(a) for a in (garden(), terrace(), reading_room())]}
    with open(os.path.join(root, "RestorationArea Collection (main).json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
