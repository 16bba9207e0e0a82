/*
 * Drives an animal through three entries: Init looks up its parts and listens to its trigger,
 * Update steers it while the race plays, and the trigger leads to Touch. Touch either swaps the
 * animal for coins or knocks the racer down. Attack and Move are linked by the truce, which holds
 * off the chase while it runs.
 */
#include "course/animal.h"

#include "course/animator_state_name.h"
#include "course/character_manager.h"
#include "course/field.h"
#include "course/in_game_manager.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "framework/service.h"
#include "racer/character_presenter.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

constexpr float AngularSpeed = 500;
constexpr float ArrivalDistance = 0.2f;
constexpr float TruceSeconds = 3;

constexpr int CoinCount = 5;
constexpr float CoinYawSpread = 30;
constexpr float CoinSpread = 2;
constexpr float CoinLift = 0.3f;
constexpr float CoinJumpHeight = 3;
constexpr float CoinJumpSeconds = 0.5f;

}  // namespace

void Animal::Init(Field& field) {
    const ParameterService& tuning = *Service::Param();
    _field = field;
    _agent = GetObject().Get<NavMeshAgent>();
    _animator = GetObject().GetInChildren<Animator>();
    // Without a player the reference stays empty, and Move then just roams.
    if (const CharacterPresenter* player = CharacterManager::I()->GetPlayerPresenter())
        _playerTrn = player->GetObject();
    _agent->SetSpeed(tuning.GetParam(_isPositive ? "positive_animal_speed" : "negative_animal_speed"));
    _agent->SetAngularSpeed(AngularSpeed);
    _chaseDistance = tuning.GetParam("animal_player_chase_distance");
    _circle->SetActive(tuning.IsOn("is_show_animal_circle"));
    GetObject().Get<Collider>()->Entered().Subscribe(*this, [this](Collider& other) {
        if (CharacterPresenter* racer = CharacterPresenter::Of(other.GetObject())) Touch(*racer);
    });
}

void Animal::Update() {
    // Nothing happens until Init has set the field.
    if (!_field) return;
    if (!InGameManager::I()->IsPlaying()) {
        _agent->ResetPath();
        return _animator->Play(AnimatorStateName::Idle);
    }
    _animator->Play(AnimatorStateName::Run);
    Move();
}

void Animal::Move() {
    const Vec3 position = GetObject().Position();
    const bool mayChase = !_isPositive && !_truce.IsRunning() && _playerTrn;
    // The goal is renewed on each update while the player is in range. Once the player gets away,
    // the animal still runs to the last goal, and picks a random point when it is within 0.2 of
    // it.
    if (mayChase && glm::distance(position, _playerTrn->Position()) <= _chaseDistance) {
        _agent->SetDestination(_playerTrn->Position());
    } else if (glm::distance(position, _agent->Destination()) <= ArrivalDistance) {
        _agent->SetDestination(_field->GetRandomWalkablePoint());
    }
}

void Animal::Touch(CharacterPresenter& racer) {
    if (!_isPositive) return Attack(racer);
    GetObject().SetActive(false);
    DropCoin();
}

void Animal::Attack(CharacterPresenter& racer) {
    // A racer in another state, such as one already down, is left alone, and no truce begins.
    if (!racer.Model().IsIn(CharacterStateType::Normal)) return;
    racer.Model().SetState(CharacterStateType::FallDown);
    if (Service::Param()->IsOn("is_negative_animal_destroy")) return GetObject().SetActive(false);
    _truce.Cancel();
    // The callback is empty because Move just asks whether the routine is running. Knocking down
    // any racer starts it, not just the player.
    _truce = After(TruceSeconds, [] {});
}

void Animal::DropCoin() {
    const Vec3 center = GetObject().Position();
    for (int i = 0; i < CoinCount; ++i) {
        const Quat rotation = Euler({0, Random::Range(-CoinYawSpread, CoinYawSpread), 0});
        Collider* coin = Instantiate<Collider>("Prefabs/Coin", {.position = center, .rotation = rotation});
        if (!coin) return;
        // Off during the flight, so that the coin cannot be touched until it has landed.
        coin->SetEnabled(false);
        const Vec3 offset{Random::Range(-CoinSpread, CoinSpread), CoinLift, Random::Range(-CoinSpread, CoinSpread)};
        Tweens::Jump(coin->GetObject(), center + offset, CoinJumpHeight, CoinJumpSeconds).OnComplete(*coin, [coin] {
            coin->SetEnabled(true);
        });
    }
}

}  // namespace brisquel
