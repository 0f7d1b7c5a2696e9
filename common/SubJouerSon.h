#pragma once

// Plays sound `NumSon` of the program's sounds, without waiting for it to end. Plays nothing
// when sounds are off or no audio device answers; reports nothing.
void SubJouerSon(int NumSon);
