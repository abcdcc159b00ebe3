#pragma once
// Connects the services and the sound, which sit below the table and the economy, to what they
// read there: the stage manager's money display, the player record and the sound switch of the
// game settings; and the settings' music switch to the sound.
void ConnectServices();
