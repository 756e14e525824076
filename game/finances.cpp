// The club's money makers: the Kravon laboratory, the sponsors, the peyote plantation.

#include "game.h"

namespace game {

bool Game::labupgrade() {
    return false;
}

bool Game::securityupgrade() {
    return false;
}

bool Game::searchchemist() {
    return false;
}

bool Game::hirechemist() {
    return false;
}

ApplyReport Game::applysponsor(int) {
    return {};
}

bool Game::dumpsponsor(int) {
    return false;
}

bool Game::upgradepeyote() {
    return false;
}

std::int32_t Game::labincomerule() const {
    return 0;
}

} // namespace game
