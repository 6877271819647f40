#pragma once

namespace Velmora::Services {

// The kind of play session. Persisted numbers: no 0 and no 3, never renumber.
enum class GameSessionContext { main = 1, daily_quest = 2, treasure_hunt = 4, end_of_content = 5 };

// The value's name, the text sent as the "context" parameter.
inline const char* GameSessionContextName(GameSessionContext context) {
    switch (context) {
    case GameSessionContext::main: return "main";
    case GameSessionContext::daily_quest: return "daily_quest";
    case GameSessionContext::treasure_hunt: return "treasure_hunt";
    case GameSessionContext::end_of_content: return "end_of_content";
    }
    return "main";
}

} // namespace Velmora::Services
