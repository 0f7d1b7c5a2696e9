#pragma once

class QWidget;

// The information box: shows the page NumInfo modally over `parent` and returns when it closes.
class FrmBoiteI
{
public:
    static void Montre(QWidget* parent);
};
