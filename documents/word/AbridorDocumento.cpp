#include "documents/word/AbridorDocumento.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

class TAbridorLibreOffice : public IAbridorDocumento {
public:
    bool Abre(const QString& p_Arquivo, QString* p_Erro) override
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty()) {
            if (p_Erro)
                *p_Erro = QStringLiteral("O LibreOffice (soffice) não está instalado nesta estação.");
            return false;
        }
        if (!QProcess::startDetached(soffice, {QStringLiteral("--writer"), QStringLiteral("--norestore"), p_Arquivo})) {
            if (p_Erro)
                *p_Erro = QStringLiteral("Não foi possível abrir o documento no LibreOffice Writer:\r\n") + p_Arquivo;
            return false;
        }
        return true;
    }
};

IAbridorDocumento* g_Abridor = nullptr;

}  // namespace

void DefineAbridorDocumento(IAbridorDocumento* p_Abridor)
{
    g_Abridor = p_Abridor;
}

IAbridorDocumento* AbridorDocumento()
{
    static TAbridorLibreOffice padrao;
    return g_Abridor ? g_Abridor : &padrao;
}
