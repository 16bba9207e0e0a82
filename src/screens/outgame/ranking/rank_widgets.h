#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace brisquel {

class Button;
class Graphic;
class Image;
class Text;

/// A button that shows the player's avatar and stars.
class RankButton : public Component {
public:
    RankButton(Button& button, Image& playerThumbnail, Text& starText);

    void Init() { Refresh(); }
    void Refresh();
    void SubscribeOnClick(std::function<void()> action);

private:
    Ref<Button> _rankBtn;
    Ref<Image> _playerThumbnail;
    Ref<Text> _starText;
};

/// One line of a ranking, outside the scrolling list.
class RankDetail : public Component {
public:
    /// Each icon has a frame of its own for a parent.
    struct Parts {
        Ref<Text> placeNumber;
        Ref<Image> avatarIcon;
        Ref<Image> countryIcon;
        Ref<Text> nickName;
        Ref<Text> starCount;
        Ref<Graphic> backGround;
    };

    explicit RankDetail(const Parts& parts) : _parts(parts) {}

    void SetRankDetailInfo(int rank, int avatarNumber, int countryId, std::string name, int starCount);
    void SetRankDetailInfoByPlayer(int rank, int avatarNumber, std::string name, int starCount);

private:
    void SetTexts(int rank, std::string name, int starCount) const;
    static void SetIcon(Image& image, const std::string& path);

    Parts _parts;
};

}  // namespace brisquel
