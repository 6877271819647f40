#include "Code/Data/DataSource.h"

namespace Velmora::Data {
namespace {
struct Registry {
    std::vector<std::unique_ptr<DataSource>> owned;
    std::vector<DataSource*> view;
    bool built = false;
    bool building = false;
    DataSourceHandler::Factory factory = nullptr;
};
Registry& R() {
    static Registry r;
    return r;
}
} // namespace

// Defined by the game's registry list (Code/Data/DataSourceRegistry.cpp).
std::vector<std::unique_ptr<DataSource>> CreateRegisteredDataSources();

void DataSource::SaveImmediate() { DataSourceHandler::Save(*this); }

const std::vector<DataSource*>& DataSourceHandler::GetAll() {
    auto& r = R();
    // A source whose construction fails (a set-up error such as missing build settings) leaves the registry
    // unbuilt, so the error is raised again at the next question instead of every later look-up finding an
    // empty registry; a question asked while the sources are being made sees none.
    if (!r.built && !r.building) {
        r.building = true;
        std::vector<std::unique_ptr<DataSource>> owned;
        try {
            owned = r.factory ? r.factory() : CreateRegisteredDataSources();
        } catch (...) {
            r.building = false;
            throw;
        }
        r.building = false;
        r.owned = std::move(owned);
        for (auto& s : r.owned) r.view.push_back(s.get());
        r.built = true;
    }
    return r.view;
}

Engine::Coroutine DataSourceHandler::Load(const Config::ConfigSource* configSource) {
    auto sources = GetAll();
    for (auto* s : sources)
        if (auto* i = dynamic_cast<IInitialisable*>(s)) i->Initialise();
    co_await Engine::EndOfFrame{};
    for (auto* s : sources) {
        if (auto* l = dynamic_cast<ILoadable*>(s)) co_await l->Load(configSource);
        co_await Engine::EndOfFrame{};
    }
}

Engine::Coroutine DataSourceHandler::Tick() {
    for (;;) {
        for (auto* s : GetAll()) s->OnTick();
        for (int i = 0; i < 10; ++i) co_await Engine::EndOfFrame{};
    }
}

void DataSourceHandler::Save(DataSource& source) {
    if (auto* s = dynamic_cast<ISaveable*>(&source)) s->Save();
}

void DataSourceHandler::SaveAll() {
    for (auto* s : GetAll()) Save(*s);
}

void DataSourceHandler::Initialise(DataSource& source) {
    if (auto* i = dynamic_cast<IInitialisable*>(&source)) i->Initialise();
}

void DataSourceHandler::DeleteAllSaved() {
    for (auto* s : GetAll())
        if (auto* d = dynamic_cast<IDeletable*>(s)) d->DeleteAll();
}

void DataSourceHandler::SetRegistryFactory(Factory factory) {
    R().factory = factory;
    ResetForTests();
}

void DataSourceHandler::ResetForTests() {
    auto& r = R();
    r.view.clear();
    r.owned.clear();
    r.built = false;
}

} // namespace Velmora::Data
