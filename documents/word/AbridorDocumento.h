#pragma once
// Who shows a finished document to the clerk: LibreOffice Writer on the
// workstation; tests install one that records.
#include <QString>

class IAbridorDocumento {
public:
    virtual ~IAbridorDocumento() = default;
    // Opens the file for the clerk; false with the reason when it cannot.
    virtual bool Abre(const QString& p_Arquivo, QString* p_Erro) = 0;
};

// Installs the opener (not owned); nullptr goes back to LibreOffice Writer.
void DefineAbridorDocumento(IAbridorDocumento* p_Abridor);
IAbridorDocumento* AbridorDocumento();
