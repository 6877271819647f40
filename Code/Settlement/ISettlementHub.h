#pragma once
#include "Engine/Core/SceneObject.h"

namespace Velmora::Settlement {

// The hub as the settlement sees it: the view that drains the settlement queue on each visit. The hub view
// implements it and registers itself when it is created; a routine is handed the hub it settles on and
// reaches the hub's elements through its object, so routines of features that know nothing of the hub's
// view can be written against it.
class ISettlementHub {
public:
    virtual ~ISettlementHub() = default;
    virtual Engine::SceneObject& HubObject() = 0;

    // The open hub: the first registered hub whose object is alive and active in the scene; none when no hub
    // is open.
    static ISettlementHub* Open();
    // A hub counts as open from its registration until its object is destroyed.
    static void Register(ISettlementHub& hub);
    // Forgets the registered hubs (tests).
    static void ResetForTests();
};

} // namespace Velmora::Settlement
