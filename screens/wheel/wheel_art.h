#pragma once
// The painted parts of the lucky wheel: its face of eight wedges, the two rings of bulbs, the hub
// and the pointer.
void RegisterWheelArt();
