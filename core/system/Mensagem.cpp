/*
 * Carries a message from any caller to whichever presenter is in force and returns the answer.
 * ExibeMensagem packs its arguments into a request, normalises the flags and hands it to the
 * presenter chosen by ApresentadorMensagem. The choice falls first on the installed one, then on
 * the window factory's, then on the terminal. DecompoeFlags and RespostaPadrao interpret the
 * request's flags and expect the default-button bits to be gone from them already.
 */
#include "core/system/Mensagem.h"

#include <QCoreApplication>
#include <QMutex>

#include <cstdio>

namespace {

// Writes the message to the standard error and takes the default answer:
// the presenter of processes without windows (the database tool, scripts).
class TApresentadorTerminal : public IApresentadorMensagem {
public:
    int Apresenta(const TPedidoMensagem& p) override
    {
        const QString texto = MensagemPorCodigo(p.numero) + p.texto;
        if (p.numero != 0)
            std::fprintf(stderr, "[%d] %s\n", p.numero, texto.toLocal8Bit().constData());
        else
            std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
        return RespostaPadrao(p);
    }
    // The icon is left unnamed because the terminal output has no place for it.
    void CaixaSistema(const QString& p_Texto, const QString& p_Titulo, int) override
    {
        std::fprintf(stderr, "%s: %s\n", p_Titulo.toLocal8Bit().constData(), p_Texto.toLocal8Bit().constData());
    }
};

TApresentadorTerminal g_Terminal;
QMutex g_TravaMensagem;
// When set, it takes precedence over the factory, even in a process with windows.
IApresentadorMensagem* g_Apresentador = nullptr;
TFabricaApresentador g_FabricaJanelas = nullptr;

}  // namespace

QString MensagemPorCodigo(int p_Numero)
{
    switch (p_Numero) {
    case 114: return QStringLiteral("\r\nData inicial não informada ou não é uma data válida.");
    case 115: return QStringLiteral("\r\nData final não informada ou não é uma data válida.");
    case 116: return QStringLiteral("\r\nData inicial é maior que a data atual.");
    case 117: return QStringLiteral("\r\nData final é maior que a data atual.");
    case 118: return QStringLiteral("\r\nData inicial é maior que a data final.");
    default: return QString();
    }
}

void DecompoeFlags(int p_Flags, int& p_Icone, int& p_CodigoBotoes)
{
    // Tried from the largest value down, since each smaller icon would also pass the comparison.
    // Flags 36 fail against 64 and 48, match 32 and leave code 4: a question with yes and no.
    // Flags 4 match none and become an error icon with code 4.
    for (const int icone : {MSG_INFORMACAO, MSG_AVISO, MSG_PERGUNTA, MSG_ERRO}) {
        if (p_Flags >= icone) {
            p_Icone = icone;
            p_CodigoBotoes = p_Flags - icone;
            return;
        }
    }
    p_Icone = MSG_ERRO;
    p_CodigoBotoes = p_Flags;
}

int RespostaPadrao(const TPedidoMensagem& p)
{
    int icone = 0, codigo = 0;
    DecompoeFlags(p.flags, icone, codigo);
    switch (codigo) {
    case MSG_OK_CANCELAR: return p.botaoPadrao == 0 ? RESP_OK : RESP_CANCELAR;
    // The default button is an offset, not an index: 0 is the first button, 256 the second, and
    // other values fall to the third. In the two-button sets, whatever is not 0 means the second.
    case MSG_SIM_NAO_CANCELAR: return p.botaoPadrao == 0 ? RESP_SIM : p.botaoPadrao == 256 ? RESP_NAO : RESP_CANCELAR;
    case MSG_SIM_NAO: return p.botaoPadrao == 0 ? RESP_SIM : RESP_NAO;
    case MSG_REPETIR_CANCELAR: return p.botaoPadrao == 0 ? RESP_REPETIR : RESP_CANCELAR;
    // MSG_OK and button codes not listed above both answer OK.
    default: return RESP_OK;
    }
}

void DefineFabricaApresentadorJanelas(TFabricaApresentador p_Fabrica)
{
    QMutexLocker l(&g_TravaMensagem);
    g_FabricaJanelas = p_Fabrica;
}

void DefineApresentadorMensagem(IApresentadorMensagem* p_Apresentador)
{
    QMutexLocker l(&g_TravaMensagem);
    g_Apresentador = p_Apresentador;
}

IApresentadorMensagem* ApresentadorMensagem()
{
    QMutexLocker l(&g_TravaMensagem);
    if (g_Apresentador)
        return g_Apresentador;
    QCoreApplication* app = QCoreApplication::instance();
    // The class is tested by name, so this file needs no widgets header. The factory runs with
    // g_TravaMensagem held and must not call the functions here that take that mutex.
    if (g_FabricaJanelas && app && app->inherits("QApplication"))
        return g_FabricaJanelas();
    return &g_Terminal;
}

IApresentadorMensagem* ApresentadorTerminalMensagem()
{
    return &g_Terminal;
}

int ExibeMensagem(int p_Numero, const QString& p_Texto, int p_Flags, const QString& p_LegendaConfirmacao,
                  const QString& p_CaminhoArquivo, int p_IntervaloMs, const QStringList& p_Legendas,
                  int p_BotaoPadrao, bool p_CursorNormal)
{
    TPedidoMensagem p;
    p.numero = p_Numero;
    p.texto = p_Texto;
    // A default button given inside the flags (as the message box's flags
    // carry it) is taken out of them, or the icon and the buttons would be
    // read from a sum they do not make.
    const int padraoNasFlags = p_Flags & (MSG_BOTAO_PADRAO_2 | MSG_BOTAO_PADRAO_3);
    // Flags 292 (256 + 32 + 4) become 36, and 256 moves to botaoPadrao. Left in, DecompoeFlags
    // would see 292 as the information icon with code 228.
    p.flags = p_Flags & ~(MSG_BOTAO_PADRAO_2 | MSG_BOTAO_PADRAO_3);
    p.legendaConfirmacao = p_LegendaConfirmacao;
    p.caminhoArquivo = p_CaminhoArquivo;
    p.intervaloMs = p_IntervaloMs;
    p.legendas = p_Legendas;
    // An explicit default wins over the one in the flags. Zero counts as not given, so passing
    // MSG_BOTAO_PADRAO_1 does not override a button set in the flags.
    p.botaoPadrao = p_BotaoPadrao != 0 ? p_BotaoPadrao : padraoNasFlags;
    p.cursorNormal = p_CursorNormal;
    // The mutex is already free here, so a presenter may raise another message while it shows this
    // one. It must stay alive until the call returns.
    return ApresentadorMensagem()->Apresenta(p);
}

void CaixaMensagemSistema(const QString& p_Texto, const QString& p_Titulo, int p_Icone)
{
    ApresentadorMensagem()->CaixaSistema(p_Texto, p_Titulo, p_Icone);
}
