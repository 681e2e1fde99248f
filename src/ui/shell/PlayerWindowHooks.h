#pragma once

class PlayerMoves;

// Connects the main window's player moves to the player library's real
// windows: the fullscreen and picture-in-picture windows and what a move asks
// of a player (layout lock, render pause, look, black-out, re-attach).
void installPlayerWindowHooks(PlayerMoves *moves);
