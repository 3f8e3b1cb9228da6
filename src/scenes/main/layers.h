#pragma once

#include "core/game_manager.h"
#include "engine/bind.h"

namespace gorvik {

// The pieces of the main screen. A slot is an empty node in its final place, which its feature fills and
// the tutorial shows or hides. The groups around the slots are for pages and challenges to hide, so that
// neither undoes the other.
struct Hud {
  // Holds `status` and `sideMenuButton`.
  Node& topBar;
  // Holds `level`, `coins` and `gems`.
  Node& status;
  Node& level;
  Node& coins;
  Node& gems;
  Node& sideMenuButton;

  // Holds `mission`, and the four buttons below it, which are hidden while a bottom page is open.
  Node& topLeft;
  Node& mission;
  Node& shopButton;
  Node& gachaButton;
  Node& questButton;
  Node& eventButton;

  // Holds these five, all hidden while a bottom page is open.
  Node& topRight;
  Node& themeName;
  Node& challengeButton;
  Node& boostButton;
  Node& autoButton;
  Node& balloon;

  Node& guardian;

  // Holds these four, and rides on top of an open bottom page.
  Node& skillBar;
  Node& feverButton;
  Node& sellButton;
  Node& pressButton;
  Node& bestSale;

  Node& tabBar;
};

// What the builders of the main scene hang their objects on. Every layer fills the canvas; they are listed
// from back to front.
struct OnPlayScene {
  GameManager& hub;
  Node& world;
  // Always active and never drawn.
  Node& managers;

  // Hidden behind the title page and during the ball-merge game.
  Node& fieldEffects;
  // Where the play field's titles and labels are drawn, such as the fever's title and the bin's fill line:
  // in front of the coins and diamonds that fly across the field, and behind the controls.
  Node& fieldTitles;
  Node& hudLayer;
  Node& bottomPages;
  // Over the skill bar, which rides on an open page.
  Node& notices;
  // Over everything that the play field shows, under the tab bar.
  Node& techHub;
  // Over the top bar and the tab bar.
  Node& pages;

  // Hidden behind the title page.
  Node& ballGame;
  Node& popups;
  Node& newspaper;
  Node& tutorial;

  Node& covers;
  Node& title;
  Node& overTitle;
  // Ads and the other screens of outside services.
  Node& system;

  Hud hud;
};

// The hub, the layers and the empty slots.
OnPlayScene BuildFrame(Node& world, Node& canvas);

// Adds a manager that keeps running while its page is closed.
template <class T>
T& AddManager(OnPlayScene& scene) {
  return scene.managers.AddChild().Add<T>();
}

}  // namespace gorvik
