/*
 * Uses the application's override cursor as the only mark of a pending help request. The next
 * click handled takes it off and opens a page whose address comes from the station's ini file, or
 * from the default site when that setting is missing or blank.
 */
#include "shell/controls/AjudaCampo.h"

#include "core/system/ArquivoEstacao.h"
#include "core/system/ArquivoIni.h"
#include "core/widgets/FrmMensagem.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QUrl>

void AtivaCursorAjudaCampo()
{
    QApplication::setOverrideCursor(QCursor(Qt::WhatsThisCursor));
}

bool CursorAjudaCampoAtivo()
{
    const QCursor* c = QApplication::overrideCursor();
    return c && c->shape() == Qt::WhatsThisCursor;
}

QString EnderecoAjudaCampo(int p_HelpContext)
{
    const TArquivoIni ini(ArquivoEstacao::Caminho());
    QString base = ini.Existe() ? ini.LeTexto(ArquivoEstacao::SECAO_PARAMETROS, ArquivoEstacao::AJUDA) : QString();
    if (base.trimmed().isEmpty())
        base = SiteAjudaPadrao();
    base = base.trimmed();
    if (base.isEmpty())
        return QString();
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + QStringLiteral("variaveis/variavelc_") + QString::number(p_HelpContext) + QStringLiteral(".htm");
}

bool TrataCliqueAjudaCampo(int p_HelpContext)
{
    if (!CursorAjudaCampoAtivo())
        return false;
    // Override cursors form a stack, so asking for help twice leaves two of them; one restore
    // would keep the help cursor on.
    while (CursorAjudaCampoAtivo())
        QApplication::restoreOverrideCursor();
    if (p_HelpContext > 0) {
        const QString endereco = EnderecoAjudaCampo(p_HelpContext);
        if (!endereco.isEmpty())
            QDesktopServices::openUrl(QUrl::fromUserInput(endereco));
    }
    return true;
}
