#include "Engine/Log/Log.h"
int main() {
    Velmora::Engine::Log::Info("Velmora");
    return 0;
}
