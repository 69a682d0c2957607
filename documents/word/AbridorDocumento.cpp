/*
 * Opens a finished document in LibreOffice Writer as a separate process, or through whichever
 * opener was installed in its place. Callers ask AbridorDocumento for the current opener on each
 * use, so an installed one takes effect from the next call.
 */
#include "documents/word/AbridorDocumento.h"

#include <QProcess>
#include <QProcessEnvironment>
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
        // The clerk's Writer speaks Portuguese whatever the workstation's own language.
        QProcess writer;
        writer.setProgram(soffice);
        writer.setArguments({QStringLiteral("--writer"), QStringLiteral("--norestore"), p_Arquivo});
        // Starting from the system environment keeps the search path and display settings that
        // Writer needs; only the language entries change.
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("LANGUAGE"), QStringLiteral("pt_BR:pt"));
        ambiente.insert(QStringLiteral("LC_MESSAGES"), QStringLiteral("pt_BR.UTF-8"));
        writer.setProcessEnvironment(ambiente);
        // True means that the process started, not that Writer could read the file.
        if (!writer.startDetached()) {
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
    // The installed opener is a bare pointer, so it must be uninstalled with nullptr before it is
    // destroyed.
    return g_Abridor ? g_Abridor : &padrao;
}
