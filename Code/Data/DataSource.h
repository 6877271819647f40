#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/TypeName.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Config {
class ConfigSource;
}

namespace Velmora::Data {

// Base of every saved player data source. Sources are created once per process, kept in the fixed
// registry of DataSourceHandler, loaded by the start-up and saved by themselves at once on each change.
// Changes that belong together (a won level's results) are made inside one Engine::Prefs::Transaction:
// the sources' own saves join it and reach the store all at once.
class DataSource {
public:
    virtual ~DataSource() = default;
    virtual void OnTick() {}
    void SaveImmediate();

    template <class T>
    static T& OfType();
};

// Capabilities the registry acts on.
class IInitialisable {
public:
    virtual ~IInitialisable() = default;
    virtual void Initialise() = 0;
};
class ILoadable {
public:
    virtual ~ILoadable() = default;
    // A routine that reads the saved state; loading never raises change events.
    virtual Engine::Coroutine Load(const Config::ConfigSource* configSource) = 0;
};
class ISaveable {
public:
    virtual ~ISaveable() = default;
    virtual void Save() = 0;
};
// Sources that can forget everything they saved (the developer tools' delete-all).
class IDeletable {
public:
    virtual ~IDeletable() = default;
    virtual void DeleteAll() = 0;
};

// The static registry of the process's data sources, in a fixed order.
class DataSourceHandler {
public:
    // The sources in registry order (built on first use by the game's registry list).
    static const std::vector<DataSource*>& GetAll();
    // Start-up load: initialise all, one end-of-frame wait, then each source's load routine nested, each
    // followed by one end-of-frame wait.
    static Engine::Coroutine Load(const Config::ConfigSource* configSource);
    // Endless: tick every source, then wait ten end-of-frames, repeat.
    static Engine::Coroutine Tick();
    static void Save(DataSource& source);
    static void SaveAll();
    static void Initialise(DataSource& source);
    static void DeleteAllSaved();

    template <class T>
    static T& FetchDataSource() {
        for (auto* s : GetAll())
            if (auto* t = dynamic_cast<T*>(s)) return *t;
        throw std::runtime_error("failed to return DataSource of type<" + Engine::PrettyTypeName<T>() +
                                 "> as no instance was found within the data sources collection");
    }
    template <class T>
    static void Save() {
        Save(FetchDataSource<T>());
    }
    template <class T>
    static void Initialise() {
        Initialise(FetchDataSource<T>());
    }

    // The registry list: filled once, in order, by the game's registration (or a test).
    using Factory = std::vector<std::unique_ptr<DataSource>> (*)();
    static void SetRegistryFactory(Factory factory);
    // Drops every source so the next GetAll builds fresh ones (tests only).
    static void ResetForTests();
};

template <class T>
T& DataSource::OfType() {
    return DataSourceHandler::FetchDataSource<T>();
}

} // namespace Velmora::Data
