#pragma once
// Every message the program puts before the user goes through ExibeMensagem.
// Who shows it is replaceable: the program installs its message form, a
// command-line tool writes to the terminal, a test records and answers.
#include <QString>
#include <QStringList>

// Icons and button sets of the flags argument.
enum : int {
    MSG_ERRO = 16,
    MSG_PERGUNTA = 32,
    MSG_AVISO = 48,
    MSG_INFORMACAO = 64,
    MSG_OK = 0,
    MSG_OK_CANCELAR = 1,
    MSG_SIM_NAO_CANCELAR = 3,
    MSG_SIM_NAO = 4,
    MSG_REPETIR_CANCELAR = 5,
};

// Answers.
enum : int {
    RESP_OK = 1,
    RESP_CANCELAR = 2,
    RESP_REPETIR = 4,
    RESP_SIM = 6,
    RESP_NAO = 7,
    RESP_CONFIRMADO = 10,
};

// Default button: the first, second or third button of the set.
enum : int {
    MSG_BOTAO_PADRAO_1 = 0,
    MSG_BOTAO_PADRAO_2 = 256,
    MSG_BOTAO_PADRAO_3 = 512,
};

struct TPedidoMensagem {
    int numero = 0;
    QString texto;
    int flags = MSG_ERRO;
    QString legendaConfirmacao;
    QString caminhoArquivo;
    int intervaloMs = 0;
    QStringList legendas;
    int botaoPadrao = 0;
    bool cursorNormal = true;
};

class IApresentadorMensagem {
public:
    virtual ~IApresentadorMensagem() = default;
    // Shows one message and answers the user's choice.
    virtual int Apresenta(const TPedidoMensagem& p_Pedido) = 0;
    // The plain system message box (caption and icon given by the caller).
    virtual void CaixaSistema(const QString& p_Texto, const QString& p_Titulo, int p_Icone) = 0;
};

int ExibeMensagem(int p_Numero, const QString& p_Texto, int p_Flags = MSG_ERRO,
                  const QString& p_LegendaConfirmacao = QString(), const QString& p_CaminhoArquivo = QString(),
                  int p_IntervaloMs = 0, const QStringList& p_Legendas = QStringList(), int p_BotaoPadrao = 0,
                  bool p_CursorNormal = true);

// The fixed text of a numbered message (put in front of the caller's text),
// or empty.
QString MensagemPorCodigo(int p_Numero);

// Splits the flags into the icon (MSG_ERRO when none is given) and the
// button-set code that is left.
void DecompoeFlags(int p_Flags, int& p_Icone, int& p_CodigoBotoes);

// The answer of the message's default button.
int RespostaPadrao(const TPedidoMensagem& p_Pedido);

void CaixaMensagemSistema(const QString& p_Texto, const QString& p_Titulo, int p_Icone);

// The presenter of processes with a widgets application, installed by the
// message form's own unit, which lives in a higher layer.
using TFabricaApresentador = IApresentadorMensagem* (*)();
void DefineFabricaApresentadorJanelas(TFabricaApresentador p_Fabrica);

// Installs the presenter (not owned); nullptr goes back to the standard one:
// the message form when the process has a widgets application, the terminal
// otherwise.
void DefineApresentadorMensagem(IApresentadorMensagem* p_Apresentador);
IApresentadorMensagem* ApresentadorMensagem();
// The presenter that writes to the standard error and takes the default
// answer (the standard one of processes without widgets).
IApresentadorMensagem* ApresentadorTerminalMensagem();
