#pragma once

#include <QString>

// The text with the accented letters of a French keyboard written as the word lists write them,
// without accents, in the same case: é è ê ë as e, à â as a, ç as c, î ï as i, ô as o, ù û ü as
// u, œ as oe, æ as ae. Any other character stays as it is.
QString PlieAccents(const QString& texte);
