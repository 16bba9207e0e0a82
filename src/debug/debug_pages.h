#pragma once

#include "debug/debug_presenter.h"

namespace brisquel::DebugMenu {

class Ad final : public Menu {
public:
    Ad() : Menu("広告") {}
    void Show() override;
};

class Crashlytics final : public Menu {
public:
    Crashlytics() : Menu("クラッシュレポート") {}
    void Show() override;
};

/// An entry that needs a race, an opponent or two fields does nothing without them.
class InGame final : public Menu {
public:
    InGame() : Menu("インゲーム") {}
    void Show() override;
};

/// Restarts the game on the tables of another environment.
class MasterData final : public Menu {
public:
    MasterData() : Menu("マスタ") {}
    void Show() override;

private:
    static void DownloadMasterData(std::string env);
};

class Player final : public Menu {
public:
    Player() : Menu("プレイヤー情報") {}
    void Show() override;
};

/// Moves the game clock by one unit a press.
class ManualTimeMenu final : public Menu {
public:
    ManualTimeMenu() : Menu("時刻設定") {}
    void Show() override;
};

class Time final : public Menu {
public:
    explicit Time(ManualTimeMenu& manualTime) : Menu("時刻設定"), _manualTime(manualTime) {}
    void SetRoot(Object& root) override;
    void Show() override;

private:
    Ref<ManualTimeMenu> _manualTime;
};

}  // namespace brisquel::DebugMenu
