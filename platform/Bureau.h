#pragma once

#include <QUrl>

#include <functional>

// Hands an address (a web page, a local file, a mail request) to the desktop, which opens it
// with the user's own program for it: the default browser, the default mail program. An opener
// installed by a test takes the addresses instead, so no test ever starts a real program.
class Bureau
{
public:
    using Ouvreur = std::function<bool(const QUrl& adresse)>;

    // Opens the address; true when the desktop (or the installed opener) took it.
    static bool Ouvre(const QUrl& adresse);
    // Installs an opener; an empty one hands the addresses to the desktop again.
    static void SetOuvreur(Ouvreur ouvreur);
};
