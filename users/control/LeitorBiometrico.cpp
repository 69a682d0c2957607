/*
 * Keeps at most one fingerprint reader for the whole process and runs enrolment and verification
 * on it. Each enrolment or verification first replaces the kept reader with a new one, then turns
 * the reader's result into a message or into the caller's output strings, which are written only
 * on success. The other functions read a stored template from a table and show or hide the finger
 * shapes on a form.
 */
#include "users/control/LeitorBiometrico.h"

#include "core/data/DMServer.h"
#include "core/data/DataSetMemoria.h"
#include "core/system/Mensagem.h"
#include "core/base/Texto.h"

#include <QWidget>

namespace {

// Owned here; LeitorBiometrico() only lends the pointer, which dangles after the next
// IniciaLeitorBiometrico or LiberaLeitorBiometrico.
std::unique_ptr<ILeitorBiometrico> g_Leitor;

// Built on first use, so a factory can be set even while other static objects are still being
// initialised.
TFabricaLeitorBiometrico& Fabrica()
{
    static TFabricaLeitorBiometrico fabrica;
    return fabrica;
}

// An installed factory wins over libfprint. The unavailable reader comes last, so its refusal in
// Cria reaches the user as an ordinary error text.
std::unique_ptr<ILeitorBiometrico> NovoLeitor()
{
    if (Fabrica())
        return Fabrica()();
    // Null when libfprint is not built in, which lets the last fallback take over.
    if (auto leitor = NovoLeitorFprint())
        return leitor;
    return std::make_unique<TLeitorIndisponivel>();
}

const QString DUXOR = QStringLiteral("DUXOR");

// False after the message for any error; a capture cancelled by the user is no error to show.
bool ConfereResultado(ILeitorBiometrico::TResultado p_Resultado)
{
    switch (p_Resultado) {
    case ILeitorBiometrico::TResultado::Ok:
        return true;
    case ILeitorBiometrico::TResultado::Cancelado:
        return false;
    case ILeitorBiometrico::TResultado::Erro:
        break;
    }
    CaixaMensagemSistema(QStringLiteral("Erro ao capturar impressão digital.\rVerifique se o Leitor Biométrico está "
                                        "instalado\re funcionando corretamente."),
                         DUXOR, MSG_INFORMACAO);
    return false;
}

}  // namespace

bool TLeitorIndisponivel::Cria(QString& p_Erro, QString& p_ClasseErro)
{
    p_Erro = QStringLiteral("Nenhum leitor biométrico disponível nesta instalação.");
    p_ClasseErro = QStringLiteral("ELeitorIndisponivel");
    return false;
}

bool TLeitorIndisponivel::AbreDispositivo(QString& p_Erro, QString& p_ClasseErro)
{
    return Cria(p_Erro, p_ClasseErro);
}

ILeitorBiometrico::TResultado TLeitorIndisponivel::Cadastra(const QList<int>&, QString&)
{
    return TResultado::Erro;
}

ILeitorBiometrico::TResultado TLeitorIndisponivel::Verifica(const QString&, QString&, bool& p_Confere)
{
    p_Confere = false;
    return TResultado::Erro;
}

void DefineFabricaLeitorBiometrico(TFabricaLeitorBiometrico p_Fabrica)
{
    Fabrica() = std::move(p_Fabrica);
}

ILeitorBiometrico* LeitorBiometrico()
{
    return g_Leitor.get();
}

void LiberaLeitorBiometrico()
{
    g_Leitor.reset();
}

bool IniciaLeitorBiometrico()
{
    // The old reader is destroyed before the new one is created, so its device is closed before it
    // is opened again. If Cria then fails, no reader is kept.
    g_Leitor.reset();
    auto leitor = NovoLeitor();
    QString erro, classe;
    if (!leitor->Cria(erro, classe)) {
        CaixaMensagemSistema(QStringLiteral("Não foi possível carregar a Classe do Leitor digital.\rVerifique se o "
                                            "pacote SDK foi instalado.\rErro ocorrido: ") +
                                 erro + QStringLiteral("\rClasse do erro: ") + classe,
                             DUXOR, MSG_INFORMACAO);
        return false;
    }
    // From here on leitor is empty; only g_Leitor may be used.
    g_Leitor = std::move(leitor);
    if (!g_Leitor->AbreDispositivo(erro, classe))
        CaixaMensagemSistema(QStringLiteral("Não foi possível realizar a leitura com o Leitor Digital.\rErro ocorrido: ") +
                                 erro + QStringLiteral("\rClasse do erro: ") + classe,
                             DUXOR, MSG_INFORMACAO);
    return true;
}

bool CadastraDigital(QString& p_Digital, QString& p_Dedos, const QList<int>& p_DedosCadastrar)
{
    if (!IniciaLeitorBiometrico())
        return false;
    // Keeps the caller's order but drops repeats and numbers outside 1 to 10: {7, 7, 11, 2}
    // becomes {7, 2}, stored as "7-2". If nothing is left, the function returns false without a
    // message.
    QList<int> dedos;
    for (int d : p_DedosCadastrar)
        if (d >= 1 && d <= 10 && !dedos.contains(d))
            dedos << d;
    if (dedos.isEmpty())
        return false;
    QString modelo;
    if (!ConfereResultado(g_Leitor->Cadastra(dedos, modelo)))
        return false;
    QStringList lista;
    for (int d : dedos)
        lista << QString::number(d);
    // Both outputs change together and only after a full enrolment, so a cancelled one leaves the
    // caller's old template and fingers as they were.
    p_Digital = modelo;
    p_Dedos = lista.join(QLatin1Char('-'));
    return true;
}

bool VerificaDigital(const QString& p_DigitalCadastrada, QString& p_DigitalCapturada)
{
    if (!IniciaLeitorBiometrico())
        return false;
    // Captured into a local, so p_DigitalCapturada changes only when the finger matches.
    QString capturado;
    bool confere = false;
    if (!ConfereResultado(g_Leitor->Verifica(p_DigitalCadastrada, capturado, confere)))
        return false;
    if (!confere) {
        CaixaMensagemSistema(QStringLiteral("Leitura da digital não confere com a digital cadastrada."), DUXOR,
                             MSG_AVISO);
        return false;
    }
    p_DigitalCapturada = capturado;
    return true;
}

void OcultaDedosCadastrados(QWidget& p_Form)
{
    for (int i = 1; i <= 10; ++i)
        if (QWidget* dedo = p_Form.findChild<QWidget*>(QStringLiteral("Dig%1").arg(i)))
            dedo->setVisible(false);
}

// Only reveals shapes and hides none, so call OcultaDedosCadastrados first when the form may still
// show another record. With "7-2" it shows Dig7 and Dig2; an item that is not a number is skipped,
// as is a shape the form lacks.
void MostraDedosCadastrados(QWidget& p_Form, const QString& p_Digital, const QString& p_Dedos)
{
    if (p_Digital.isEmpty())
        return;
    const QStringList lista = p_Dedos.split(QLatin1Char('-'));
    for (const QString& item : lista) {
        bool ok = false;
        const int id = item.trimmed().toInt(&ok);
        if (!ok || id < 0 || id > 10)
            continue;
        if (QWidget* dedo = p_Form.findChild<QWidget*>(QStringLiteral("Dig%1").arg(id)))
            dedo->setVisible(true);
    }
}

bool CarregaDigitalCadastrada(TDMServer*, const QString& p_Tabela, const QString& p_CampoChave,
                              TDMServer* p_ConexaoLocal, QString& p_Digital, QString& p_Dedos,
                              const QString& p_ValorChave)
{
    TDataSetMemoria ds;
    ds.DefineServidor(p_ConexaoLocal);
    ds.DefineNomeProvedor(QStringLiteral("DSPConsulta4"));
    ds.DefineTextoComando(QStringLiteral("SELECT FINGER_ID, FIR_DIGITAL FROM ") + p_Tabela + QStringLiteral(" WHERE ") +
                          p_CampoChave + QStringLiteral(" = ") + QuotedStr(p_ValorChave));
    ds.Abre();
    // Without a row the outputs keep the values the caller passed in.
    if (ds.Vazio())
        return false;
    p_Dedos = ds.CampoPorNome(QStringLiteral("FINGER_ID")).ComoTexto();
    p_Digital = ds.CampoPorNome(QStringLiteral("FIR_DIGITAL")).ComoTexto();
    return true;
}
