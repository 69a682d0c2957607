#pragma once
// A launcher on the user's desktop (a freedesktop .desktop file).
#include <QString>

// Writes "<desktop folder>/<p_Nome>.desktop" starting p_Alvo in the working
// folder p_Pasta (trimmed, "/" added when missing). The desktop folder is the
// user's XDG desktop folder, made when missing. True when the file was written.
bool CriaAtalhoAreaTrabalho(const QString& p_Alvo, const QString& p_Pasta, const QString& p_Nome);
