#include "Code/Data/DataSource.h"

namespace Velmora::Data {
namespace {
struct Registry {
    std::vector<std::unique_ptr<DataSource>> owned;
    std::vector<DataSource*> view;
    bool built = false;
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
    if (!r.built) {
        r.built = true;
        r.owned = r.factory ? r.factory() : CreateRegisteredDataSources();
        for (auto& s : r.owned) r.view.push_back(s.get());
    }
    return r.view;
}

Engine::Coroutine DataSourceHandler::Load(const ConfigSource* configSource) {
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
