#pragma once

#include <QRect>

class PlayerMoves;

// Connects the main window's player moves to the player library's real
// windows: the fullscreen and picture-in-picture windows and what a move asks
// of a player (layout lock, render pause, look, black-out, re-attach).
// Also installs the drawer hooks below.
// Also tells the multi-screen window which list to leave free when it first
// opens (channelListOnScreen).
void installPlayerWindowHooks(PlayerMoves *moves);

// Where the live channel list of the shown main window lies on the screen
// (the list the multi-screen window's tiles are picked from); empty when no
// such list is shown.
QRect channelListOnScreen();

// Lets every slide-over drawer (the side menu, the guide drawer) recognise the
// player library's players: the playing ones stay above the drawer's scrim
// and are asked for fresh frames when a drawer has slid in and when it closes.
void installDrawerPlayerHooks();
