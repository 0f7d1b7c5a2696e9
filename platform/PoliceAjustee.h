#pragma once

class CheckBox;
class QLabel;

// Gives a one-line label the largest point size, `pointsMax` at most and 6 at least, in steps of
// a quarter point, at which its whole text fits its width.
void AjustePoliceSurUneLigne(QLabel* etiquette, double pointsMax);
// The same for the caption of a check box, in the width beside its box.
void AjustePoliceSurUneLigne(CheckBox* caseACocher, double pointsMax);
