#pragma once
// An opener that, instead of showing a document to the clerk, keeps the
// path of each file handed to it.
#include "documents/word/AbridorDocumento.h"

#include <QStringList>

class TAbridorGravador : public IAbridorDocumento {
public:
    bool Abre(const QString& p_Arquivo, QString*) override
    {
        arquivos << p_Arquivo;
        return true;
    }
    QStringList arquivos;
};
