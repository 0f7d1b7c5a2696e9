#pragma once

#include <QObject>
#include <QUrl>

#include <vector>

// Takes the addresses of one scheme in place of the desktop's own program for it
// (QDesktopServices::setUrlHandler with the slot "Ouvre").
class ProgrammeDuBureau : public QObject
{
    Q_OBJECT

public:
    std::vector<QUrl> urls;

public slots:
    void Ouvre(const QUrl& url) { urls.push_back(url); }
};
