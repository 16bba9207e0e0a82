#pragma once

#include <string_view>
#include <vector>

#include "framework/kd_singleton_component.h"

namespace brisquel {

class CharacterPresenter;

/// The coming stage's opponents, running about on the first field behind the home screen.
class HomeCharacterManager : public KDSingletonComponent<HomeCharacterManager> {
public:
    /// After the course has been built; on one without fields, nobody appears.
    void CreateCharacters(std::string_view npcIdList);
    void InitHomeCharacters();
    void Hide() { _charaRoot->SetActive(false); }

    const std::vector<Ref<CharacterPresenter>>& CharacterList() const { return _characterList; }

private:
    friend struct RaceRigBlueprint;

    Ref<Object> _charaRoot;

    std::vector<Ref<CharacterPresenter>> _characterList;
};

}  // namespace brisquel
