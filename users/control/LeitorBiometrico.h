#pragma once
// Fingerprint enrolment and verification. The reader sits behind a small
// interface: the libfprint reader, or one that says no reader is available.
// Templates are stored as text (FIR_DIGITAL), the enrolled fingers as their
// numbers 1 to 10 joined by "-" (FINGER_ID); a form shows each enrolled
// finger in its shape "Dig1" to "Dig10".
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class TDMServer;

class ILeitorBiometrico {
public:
    enum class TResultado { Ok, Cancelado, Erro };

    virtual ~ILeitorBiometrico() = default;
    // Whether the reader's library found a reader; else the error and its kind.
    virtual bool Cria(QString& p_Erro, QString& p_ClasseErro) = 0;
    virtual bool AbreDispositivo(QString& p_Erro, QString& p_ClasseErro) = 0;
    // Enrols the fingers (numbers 1 to 10); the template holds all of them.
    virtual TResultado Cadastra(const QList<int>& p_Dedos, QString& p_Modelo) = 0;
    // Captures one finger and compares it with the stored template.
    virtual TResultado Verifica(const QString& p_Modelo, QString& p_Capturado, bool& p_Confere) = 0;
    // Ends a capture in progress from any thread, as the reader's own Cancel does.
    virtual void Cancela() = 0;
};

// The reader used when no library for one is built in.
class TLeitorIndisponivel : public ILeitorBiometrico {
public:
    bool Cria(QString& p_Erro, QString& p_ClasseErro) override;
    bool AbreDispositivo(QString& p_Erro, QString& p_ClasseErro) override;
    TResultado Cadastra(const QList<int>& p_Dedos, QString& p_Modelo) override;
    TResultado Verifica(const QString& p_Modelo, QString& p_Capturado, bool& p_Confere) override;
    void Cancela() override {}
};

// Where the reader comes from (default: libfprint when built in).
using TFabricaLeitorBiometrico = std::function<std::unique_ptr<ILeitorBiometrico>()>;
void DefineFabricaLeitorBiometrico(TFabricaLeitorBiometrico p_Fabrica);
// The reader kept since the last IniciaLeitorBiometrico, or nullptr.
ILeitorBiometrico* LeitorBiometrico();
void LiberaLeitorBiometrico();

// A new reader replaces the kept one; false after the message when none is available.
bool IniciaLeitorBiometrico();
// The fingers the enrolment asks for when the caller names none: the right index.
inline const QList<int> DEDOS_PADRAO = {7};
bool CadastraDigital(QString& p_Digital, QString& p_Dedos, const QList<int>& p_DedosCadastrar = DEDOS_PADRAO);
bool VerificaDigital(const QString& p_DigitalCadastrada, QString& p_DigitalCapturada);
void OcultaDedosCadastrados(QWidget& p_Form);
void MostraDedosCadastrados(QWidget& p_Form, const QString& p_Digital, const QString& p_Dedos);
// The row's template and fingers; false when the row does not exist. p_Conexao
// is not used; database errors pass to the caller.
bool CarregaDigitalCadastrada(TDMServer* p_Conexao, const QString& p_Tabela, const QString& p_CampoChave,
                              TDMServer* p_ConexaoLocal, QString& p_Digital, QString& p_Dedos,
                              const QString& p_ValorChave);

// The libfprint reader (nullptr when not built in).
std::unique_ptr<ILeitorBiometrico> NovoLeitorFprint();
