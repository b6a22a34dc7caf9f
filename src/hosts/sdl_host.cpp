// The SDL host: a window, keyboard, mouse and sound.
