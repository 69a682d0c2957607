#pragma once
// The driver of one SIRC run: the candidate lists the export screen shows,
// the records of the run, and the movement file of one kind written, saved,
// validated with the service and sent, its per-record results read.
#include "core/data/DataSetMemoria.h"
#include "sirc/casamento/CasamentoSIRC.h"
#include "sirc/nascimento/NascimentoSIRC.h"
#include "sirc/obito/ObitoSIRC.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <stdexcept>

class TCancelamentoHttp;
class TDocumentoMovimentoSIRC;

enum class TTipoOperacao { toSIRC_Inclusao = 0, toSIRC_Alteracao = 1 };

// Kinds of a movement file, numbered as the service's operations take them.
enum : int { SIRC_NASCIMENTO = 0, SIRC_CASAMENTO = 1, SIRC_OBITO = 2 };

// A run that stops at once: a setting missing, the CNS no number, the file
// not saved, or the service not reached (or refusing the call). The message
// is the clerk's.
class ESIRC : public std::runtime_error {
public:
    explicit ESIRC(const QString& p_Mensagem)
        : std::runtime_error(p_Mensagem.toStdString())
    {
    }
    QString Mensagem() const { return QString::fromStdString(what()); }
};

// Where a run shows its steps: the export screen's check list, a recorder
// in the tests.
class IProcessamentoSIRC {
public:
    virtual ~IProcessamentoSIRC() = default;
    // Appends a line to the check list.
    virtual void AdicionaLinha(const QString& p_Texto) = 0;
    // Marks the list's last line as done.
    virtual void MarcaUltimaLinha() = 0;
    virtual void Repinta() = 0;
    // What gives up the call under way, or nullptr when nothing can.
    virtual TCancelamentoHttp* Cancelamento() = 0;
};

// How the last file ended.
enum class TDesfechoSIRC {
    Nenhum,     // not validated, or its sending failed
    Validado,   // valid; test mode, so nothing was sent
    Enviado,    // valid and sent without a record error
};

// The per-record results of an answer: false with the message for the clerk
// unless every result the answer holds says "true". An empty answer gives
// false and no message.
bool LeResultadoSIRC(const QString& p_Resposta, QString& p_Mensagem);

class TSIRC_ZUZADADI : public QObject {
public:
    explicit TSIRC_ZUZADADI(QObject* AOwner = nullptr);
    ~TSIRC_ZUZADADI() override;

    // The base folder, ending in a separator, as the office stores it: the
    // program's folder until the export screen sets the system folder.
    QString PASTA;
    // The movement file being written, as this workstation opens it.
    QString FARQUIVO;
    QString USUARIO_SIRC;
    QString SENHA_SIRC;  // in memory only
    TTipoOperacao OPERACAO = TTipoOperacao::toSIRC_Inclusao;

    // The candidates of the period by list: births, marriages, deaths, then
    // the transcriptions of each; empty until the export screen loads them.
    std::array<std::unique_ptr<TDataSetMemoria>, 6> Candidatos;

    TSIRC_RC_NASCIMENTOList& SIRC_RC_NASCIMENTO() { return *FSIRC_RC_NASCIMENTO; }
    TSIRC_RC_OBITOList& SIRC_RC_OBITO() { return *FSIRC_RC_OBITO; }
    TSIRC_RC_CASAMENTOList& SIRC_RC_CASAMENTO() { return *FSIRC_RC_CASAMENTO; }

    // Three new, empty record lists.
    void InicializaSIRC();

    // The message that stops a run before anything is built (a required
    // setting empty, an address refused), or empty when it may go on.
    static QString ConfiguracaoPendente();

    // Write, save, validate and, unless p_Homologacao, send the kind's file
    // PASTA + "SIRC/REGISTRO/A_TRANSMITIR/" + p_NomeArquivo. True when the
    // file was validated and, outside test mode, sent without a record
    // error; Desfecho() tells which. Raises ESIRC (or ECaminhoLocal).
    bool GeraArquivoSIRC_Nascimento_XML(const QString& p_NomeArquivo, const QString& p_CNS, bool p_Homologacao,
                                        IProcessamentoSIRC& p_FormProcessamento);
    bool GeraArquivoSIRC_Obito_XML(const QString& p_NomeArquivo, const QString& p_CNS, bool p_Homologacao,
                                   IProcessamentoSIRC& p_FormProcessamento);
    bool GeraArquivoSIRC_Casamento_XML(const QString& p_NomeArquivo, const QString& p_CNS, bool p_Homologacao,
                                       IProcessamentoSIRC& p_FormProcessamento);

    // One call of the service for the kind's file (its markup without the
    // declaration): validation with the validation credentials, sending
    // with USUARIO_SIRC and SENHA_SIRC. The outcome of the answer's results.
    bool ValidaMovimentoSIRC(int p_Tipo, const QString& p_Conteudo, const QString& p_CNS,
                             TCancelamentoHttp* p_Cancelamento = nullptr);
    bool EnviaMovimentoSIRC(int p_Tipo, const QString& p_Conteudo, const QString& p_CNS,
                            TCancelamentoHttp* p_Cancelamento = nullptr);

    TDesfechoSIRC Desfecho() const { return m_Desfecho; }

    static inline const QString SUBPASTA = QStringLiteral("SIRC/REGISTRO/A_TRANSMITIR/");

private:
    bool GeraArquivo(int p_Tipo, const QString& p_NomeArquivo, const QString& p_CNS, bool p_Homologacao,
                     IProcessamentoSIRC& p_Processamento);
    bool Chama(int p_Tipo, bool p_Envio, const QString& p_Conteudo, const QString& p_CNS,
               TCancelamentoHttp* p_Cancelamento);

    std::unique_ptr<TSIRC_RC_NASCIMENTOList> FSIRC_RC_NASCIMENTO;
    std::unique_ptr<TSIRC_RC_OBITOList> FSIRC_RC_OBITO;
    std::unique_ptr<TSIRC_RC_CASAMENTOList> FSIRC_RC_CASAMENTO;
    TDesfechoSIRC m_Desfecho = TDesfechoSIRC::Nenhum;
};
