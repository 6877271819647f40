/*
 * Each late update compares the card the selection asks for with the inspector that is open, then
 * keeps, closes or replaces the view until the two agree. Sync subscribes to the board and rack
 * first, so removals are heard before a view opens. Between updates the removal listener can close
 * a view by itself. m_Target remembers which card the view was opened for.
 */
#include "Code/LevelEditor/Views/LevelEditorCardInspectorOpener.h"

#include <algorithm>
#include <exception>

#include "Code/Game/Card/CardEntity.h"
#include "Code/LevelEditor/LevelEditorBoard.h"
#include "Code/LevelEditor/LevelEditorCard.h"
#include "Code/LevelEditor/LevelEditorRack.h"
#include "Code/LevelEditor/LevelEditorSelectableCardEntity.h"
#include "Code/LevelEditor/LevelEditorApplication.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Log/Log.h"

namespace Velmora::LevelEditor {

LevelEditorCard* LevelEditorCardInspectorOpener::WantedTarget(bool& onRack) {
    onRack = false;
    const auto selection = LevelEditorSelectableCardEntity::Selection();
    if (selection.size() != 1) return nullptr;
    LevelEditorCard* card = selection.front()->EditorCard();
    if (!card) return nullptr;
    LevelEditorApplication* app = LevelEditorApplication::Instance();
    if (!app) return nullptr;
    // The board is asked first, so a card held by both counts as a board card and shows every
    // field.
    if (app->Board() && app->Board()->Contains(*card)) return card;
    if (app->Rack() && app->Rack()->Contains(*card)) {
        onRack = true;
        return card;
    }
    return nullptr;
}

void LevelEditorCardInspectorOpener::WatchCollections() {
    LevelEditorApplication* app = LevelEditorApplication::Instance();
    if (!app) return;
    // This runs at each Sync because the board or rack may appear later or be replaced; handles of
    // destroyed collections are dropped before looking for new ones.
    std::erase_if(m_Watched, [](const auto& h) { return !h.Get(); });
    for (LevelEditorCardEntityCollection* collection : {static_cast<LevelEditorCardEntityCollection*>(app->Board()),
                                                        static_cast<LevelEditorCardEntityCollection*>(app->Rack())}) {
        if (!collection) continue;
        if (std::any_of(m_Watched.begin(), m_Watched.end(), [collection](const auto& h) { return h.Get() == collection; })) continue;
        m_Watched.emplace_back(collection);
        // The listener holds a handle, not the raw pointer, so a removal raised after this
        // component has gone returns early.
        Engine::Handle<LevelEditorCardInspectorOpener> self(this);
        collection->OnCardRemoved.AddKeyed(this, [self](LevelEditorCardEntityCollection&, Game::CardEntity& card) {
            LevelEditorCardInspectorOpener* opener = self.Get();
            LevelEditorCard* removed = card.Owner().GetComponent<LevelEditorCard>();
            if (!opener || !removed) return;
            LevelEditorCardInspectorView::CloseFor(removed);
            if (opener->m_Target.Get() == removed) opener->Close();
        });
    }
}

void LevelEditorCardInspectorOpener::Sync() {
    WatchCollections();
    bool onRack = false;
    LevelEditorCard* wanted = WantedTarget(onRack);
    LevelEditorCardInspectorView* open = m_Inspector.Get();
    // A view already closing counts as none: it is not unloaded twice, and a wanted card gets a
    // new one.
    if (open && open->Closing()) open = nullptr;
    // An inspector whose card has gone (both handles read empty) is closed, never kept.
    if (open && wanted && wanted == m_Target.Get() && open->Target() == wanted) return;
    // When the selection moves from card A to B, A's view goes before B's is created.
    if (open) Close();
    if (!wanted) return;
    CardInspectorViewModel model;
    model.Target.Reset(wanted);
    if (onRack) model.FieldExclusion = LevelEditorCardInspectorView::RackFieldExclusion();
    try {
        m_Inspector.Reset(UI::UIViewController::CreateView<LevelEditorCardInspectorView>(model));
        m_Target.Reset(wanted);
    } catch (const std::exception& e) {
        // Both handles end up empty, so the next Sync tries again while the card is still wanted.
        Engine::Log::Error(e.what());
        m_Inspector.Reset();
        m_Target.Reset();
    }
}

void LevelEditorCardInspectorOpener::Close() {
    if (auto* view = m_Inspector.Get()) UI::UIViewController::UnloadViewImmediate(view);
    m_Inspector.Reset();
    m_Target.Reset();
}

void LevelEditorCardInspectorOpener::OnDestroy() {
    for (auto& watched : m_Watched)
        if (auto* collection = watched.Get()) collection->OnCardRemoved.RemoveAll(this);
    m_Watched.clear();
    m_Inspector.Reset();
}

} // namespace Velmora::LevelEditor
