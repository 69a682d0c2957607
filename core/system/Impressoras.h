#pragma once
// The default printer. The program keeps a default of its own: choosing one
// never changes the system's default printer, which is the answer until the
// program chooses one.
#include <QString>
#include <QStringList>

#include <stdexcept>

// Where the system's printers are read (Qt's printer list normally; a test
// puts its own). Both raise std::runtime_error when the list cannot be read.
class IFonteImpressoras {
public:
    virtual ~IFonteImpressoras() = default;
    virtual QString ImpressoraPadrao() = 0;
    virtual QStringList Impressoras() = 0;
};
// nullptr goes back to Qt's printer list. Not owned.
void DefineFonteImpressoras(IFonteImpressoras* p_Fonte);

// The default printer's name; empty when there is none. When the printer list
// cannot be read, the warning "Erro ao carregar impressoras do sistema. ..."
// followed by the error's own message.
QString RetornaImpressoraPadrao();

// The names of the installed printers, in the system's order; empty when
// there is none or the list cannot be read.
QStringList ListaImpressoras();

// Makes the printer the program's default: the name is cut before " on "
// when it holds that text; an empty name does nothing.
void DefineImpressoraPadrao(const QString& p_Impressora);
