// Layouts of the shell's views, as scene templates: what an editor would have set, made in code.
#pragma once

#include "engine/scene/template.hpp"

namespace terrarch::ui::framework {

/// A full-screen main menu: title, the two mode cards with their play buttons.
engine::scene::Template MainMenuViewTemplate();
/// The menu's social links in the bottom corner.
engine::scene::Template SocialPanelMainMenuViewTemplate();
/// The settings window: title, sound slider (and the hidden music slider), language arrows, close buttons.
engine::scene::Template SettingViewTemplate();
/// The HUD's settings button in the top-left corner with its drop-down of four entries.
engine::scene::Template SettingButtonViewTemplate();
/// The loading window: title, progress slider and the version in the corner.
engine::scene::Template FullScreenViewTemplate();
/// The error and rate-us pop-ups over a dimmed background that closes them.
engine::scene::Template ErrorViewTemplate();
engine::scene::Template RateUsViewTemplate();
/// The game's confirmation pop-up (title, message, OK and cancel; the background cancels) and its waiting
/// pop-up (a message over a dimmed background that takes every tap).
engine::scene::Template ConfirmationViewTemplate();
engine::scene::Template WaitingViewTemplate();
/// The menu's chat-server invite and no-connection pop-ups.
engine::scene::Template InviteToDiscordViewTemplate();
engine::scene::Template RequiredInternetViewTemplate();

}  // namespace terrarch::ui::framework
