// The numbering of death and stillbirth entries (each book kind numbered
// apart, per locality), the duplicate probes, the registry number, the
// change of situation and the print guard.
#include "death/ObitoCTR.h"

#include "acts/memoria/DadosCartorioMemoria.h"
#include "core/base/Matricula.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/system/Mensagem.h"
#include "shell/empresa/InfoEmpresa.h"
#include "users/liberacao/LiberatransacaoCTR.h"

namespace {

const QString CRLF = QStringLiteral("\r\n");
// The death book never splits its pages into front and back.
const QString CONTROLE_FV = QStringLiteral("N");

QString Natimorto(const QString& p_Natimorto)
{
    return Apara(p_Natimorto).isEmpty() ? QStringLiteral("N") : Apara(p_Natimorto);
}

void ProximaNumeracao(int p_CodLocalidade, const QString& p_Natimorto, int& p_Livro, int& p_Folha, int& p_Termo,
                      QString& p_FV)
{
    p_Livro = p_Folha = p_Termo = 0;
    p_FV = QStringLiteral("X");
    if (TDMClient* cliente = DMClient())
        cliente->ProximoLivroFolhaObito(p_CodLocalidade, TCartorio::FolhasOuPadrao(TCartorio::FolhasObito),
                                        CONTROLE_FV, Natimorto(p_Natimorto), p_Livro, p_Folha, p_Termo, p_FV);
}

// The names of the stored entries of the probe, each followed by CR LF.
QString Nomes(const QString& p_Condicao)
{
    QString nomes;
    TDMClient* cliente = DMClient();
    if (!cliente)
        return nomes;
    const auto cds = cliente->GetClientDataSet(QStringLiteral("SELECT O.NOME FROM OBITO O WHERE ") + p_Condicao);
    if (!cds)
        return nomes;
    for (cds->Primeiro(); !cds->Fim(); cds->Proximo())
        nomes += cds->CampoPorNome(QStringLiteral("NOME")).ComoTexto() + CRLF;
    return nomes;
}

// "Não" is the default: only an explicit "Sim" goes on.
bool ContinuaAssimMesmo(const QString& p_Texto)
{
    return ExibeMensagem(0, p_Texto, MSG_PERGUNTA | MSG_SIM_NAO | MSG_BOTAO_PADRAO_2) == RESP_SIM;
}

}  // namespace

std::unique_ptr<TObitoCTR> TObitoCTR::NovoRegistro()
{
    auto o = std::make_unique<TObitoCTR>();
    o->CODOBITO = int(RetornaGenerator(*o, 0) + 1);
    o->DATAREGISTRO = DataServidor::Valor().ParteData();
    o->DATADIGITADO = o->DATAREGISTRO;
    o->CODESCREVENTE = TCartorio::CodEscreventePadrao;
    o->CODLOCALIDADE = TCartorio::CodLocalidade;
    o->CODNACAO = TCartorio::CodNacao;
    const auto S = [](const char* p_Texto) { return QString::fromLatin1(p_Texto); };
    o->NATIMORTO = S("N");
    o->SEXO = S("M");
    o->LOCALFALECIMENTO = S("1");
    o->NATUREZAOBITO = S("1");
    o->UDVIDA = S("A");
    o->PERIODOGESTACAO = S("9");
    o->DESCONHECIDO = S("N");
    o->AUTORIZADO = S("N");
    o->CERT_IMP = S("S");
    o->ESTADOCIVILFALECIDO = S("9");
    o->ESTADOCIVILPAI = S("9");
    o->ESTADOCIVILMAE = S("9");
    o->TIPODOC = S("0");
    o->DEIXOUFILHOS = S("I");
    o->DEIXOUBENS = S("I");
    o->ERARESERVISTA = S("I");
    o->ERAELEITOR = S("I");
    o->DEIXOUTESTAMENTO = S("I");
    o->RACA_COR = S("9");
    o->TIPOCERTIDAO = S("I");
    o->SITUACAOREGISTRO = S("A");
    o->TIPOINCLUSAO = S("A");
    o->TIPOREGISTRO = S("R");
    o->BENEF_APOSENT = S("N");
    o->GEMEO = S("1");
    o->ALTERADO_SIRC = S("N");
    o->NUMERACAOMANUAL = false;
    o->DIGITACAO_ACERVO = false;
    o->HORANASC = TDateTime();
    o->HORAOBITO = TDateTime();
    o->HORANASC_IS_NULL = true;
    o->HORAOBITO_IS_NULL = true;
    // Always the death book: the form renumbers when the clerk turns the
    // entry into a stillbirth.
    int livro = 0, folha = 0, termo = 0;
    QString fv;
    ProximaNumeracao(o->CODLOCALIDADE, o->NATIMORTO, livro, folha, termo, fv);
    o->FRENTEVERSO = fv;
    if (fv != QLatin1String("X")) {
        o->LIVROOBITO = livro;
        o->FOLHAOBITO = folha;
        o->ORDEMOBITO = termo;
    } else {
        ExibeMensagem(0,
                      QStringLiteral("Existe mais de um registro com a mesma numeração do último Livro, Folha e "
                                     "Termo.") +
                          CRLF + QStringLiteral("Último Livro registrado: ") + QString::number(livro) + CRLF +
                          QStringLiteral("Verifique o índice do último livro e faça as correções necessárias."),
                      MSG_INFORMACAO);
    }
    return o;
}

bool TObitoCTR::ValidaNumeracaoObito(int p_Livro, int p_Folha, int p_Termo, const QString& p_FrenteVerso)
{
    bool valida = true;
    const auto falha = [&valida](const char* p_Texto) {
        ExibeMensagem(0, QString::fromUtf8(p_Texto), MSG_INFORMACAO);
        valida = false;
    };
    if (p_Livro <= 0)
        falha("Informe o número do Livro");
    if (p_Folha <= 0)
        falha("Informe o número da Folha");
    if (p_Termo <= 0)
        falha("Informe o número do Termo");
    if (p_FrenteVerso != QLatin1String("F") && p_FrenteVerso != QLatin1String("V"))
        falha("Informe se a Folha é Frente ou Verso");
    return valida;
}

bool TObitoCTR::NumeracaoLivroFolhaTermoValida(int p_Livro, int, int p_Termo, int p_CodLocalidade,
                                               const QString& p_Natimorto)
{
    int livro = 0, folha = 0, termo = 0;
    QString fv;
    ProximaNumeracao(p_CodLocalidade, p_Natimorto, livro, folha, termo, fv);
    if (fv == QLatin1String("X")) {
        ExibeMensagem(0,
                      QStringLiteral("Existe mais de um registro com a mesma numeração do último Livro, Folha e "
                                     "Termo.") +
                          CRLF + QStringLiteral("Verifique o índice do último livro e faça as correções necessárias."),
                      MSG_INFORMACAO);
        return false;
    }
    // Collections incorporated from other offices keep their own books.
    if (p_CodLocalidade != 1)
        return true;
    if (p_Livro > livro) {
        ExibeMensagem(0,
                      QStringLiteral("Atenção!") + CRLF +
                          QStringLiteral("O número de livro informado é maior que o livro atual.") + CRLF +
                          QStringLiteral("Verifique se os dados informados estão corretos."),
                      MSG_AVISO);
        return false;
    }
    if (p_Termo > termo) {
        ExibeMensagem(0,
                      QStringLiteral("Atenção!") + CRLF +
                          QStringLiteral("O número de Termo informado é maior que o do livro atual.") + CRLF +
                          QStringLiteral("Verifique se os dados informados estão corretos."),
                      MSG_AVISO);
        return false;
    }
    return true;
}

bool TObitoCTR::RegistroDuplicado(int p_Livro, int p_Folha, int p_Termo, int p_CodLocalidade,
                                  const QString& p_FrenteVerso, const QString& p_MsgPergunta,
                                  const QString& p_Natimorto)
{
    // Deaths and stillbirths are numbered apart: only entries of the same
    // book kind can be duplicates.
    const QString livroKind =
        QStringLiteral(" AND COALESCE(O.NATIMORTO, 'N') = ") + QuotedStr(Natimorto(p_Natimorto));
    const QString localidade = QStringLiteral(" AND O.CODLOCALIDADE = ") + QString::number(p_CodLocalidade);
    const QString atencao = QStringLiteral("ATENÇÃO!") + CRLF;

    QString nomes = Nomes(QStringLiteral("O.ORDEMOBITO = ") + QString::number(p_Termo) + localidade + livroKind);
    if (!nomes.isEmpty() &&
        !ContinuaAssimMesmo(atencao + QStringLiteral("Registro com este Termo já consta na base de dados do sistema.") +
                            CRLF + nomes + CRLF + p_MsgPergunta))
        return true;

    const QString folha = QStringLiteral("O.LIVROOBITO = ") + QString::number(p_Livro) +
                          QStringLiteral(" AND O.FOLHAOBITO = ") + QString::number(p_Folha) +
                          QStringLiteral(" AND O.FRENTEVERSO = ") + QuotedStr(p_FrenteVerso) + localidade;
    nomes = Nomes(folha + QStringLiteral(" AND O.ORDEMOBITO = ") + QString::number(p_Termo) + livroKind);
    if (!nomes.isEmpty()) {
        ExibeMensagem(0,
                      atencao + QStringLiteral("Registro com esta numeração já consta na base de dados do sistema.") +
                          CRLF + nomes,
                      MSG_AVISO);
        return true;
    }

    nomes = Nomes(folha + livroKind);
    if (!nomes.isEmpty() &&
        !ContinuaAssimMesmo(atencao +
                            QStringLiteral("Registro com este Livro e Folha já consta na base de dados do sistema.") +
                            CRLF + nomes + CRLF + p_MsgPergunta))
        return true;
    return false;
}

QString TObitoCTR::CriaMatriculaObito(const QString& p_Natimorto, TDateTime p_DataRegistro, int p_CodLocalidade,
                                      int p_Livro, int p_Folha, int p_Termo, int p_CodObito)
{
    QString serventia = TInfoEmpresa::CodServentia;
    TDateTime incorporacao = TDateTime::DeData(QDate(2010, 1, 1));
    if (p_CodLocalidade > 1)
        TDadosCartorioMemoria::GetInstance()->RetornaCodServentiaLocalidade(p_CodLocalidade, serventia, incorporacao);
    const int tipoLivro = p_Natimorto == QLatin1String("S") ? 5 : 4;
    const QString matricula = MontaMatricula(serventia, p_CodLocalidade, p_DataRegistro.Data().year(), tipoLivro,
                                             p_Livro, p_Folha, p_Termo, incorporacao);
    if (!matricula.isEmpty())
        if (TDMClient* cliente = DMClient())
            cliente->GravaMatricula(QStringLiteral("OBITO"), matricula, QStringLiteral("CODOBITO"), p_CodObito);
    return matricula;
}

bool TObitoCTR::DefineSituacaoRegistro(TObitoCTR& p_oObito, const QString& p_ScriptJunto)
{
    const TObitoCTR& o = p_oObito;
    const QString texto =
        o.SITUACAOREGISTRO == QLatin1String("A") ? QStringLiteral("Status = Ativo") : QStringLiteral("Status = Inativo");
    if (!TLiberatransacaoCTR::AutorizaTransacao(
            14, {QStringLiteral("0014"), QStringLiteral("/IALTERAR SITUAÇÃO DE REGISTRO DE OBITO: ") + texto,
                 QStringLiteral("/CLivro: ") + QString::number(o.LIVROOBITO) + QStringLiteral(" Folha: ") +
                     QString::number(o.FOLHAOBITO) + o.FRENTEVERSO + QStringLiteral(" Termo: ") +
                     QString::number(o.ORDEMOBITO),
                 QStringLiteral("/CNome: ") + o.NOME}))
        return false;
    TDMClient* cliente = DMClient();
    return cliente &&
           cliente->DefineSituacaoRegistroObito(o.CODOBITO, o.SITUACAOREGISTRO, o.MOTIVOCANCELADO, p_ScriptJunto);
}

bool TObitoCTR::PodeImprimirDocumento(TTipoDocumento p_TipoDocumento, const QString& p_SituacaoRegistro,
                                      const QString& p_TipoRegistro, TDateTime p_DataDigitado, TDateTime p_DataAtual,
                                      const QString& p_Livro, const QString& p_Folha, const QString& p_FV,
                                      const QString& p_Termo, const QString& p_Nome, const QString& p_TextoOperacao)
{
    if (p_SituacaoRegistro == QLatin1String("C") || p_SituacaoRegistro == QLatin1String("CANCELADO")) {
        ExibeMensagem(0, QStringLiteral("Este Registro está cancelado.") + CRLF + p_TextoOperacao +
                             QStringLiteral(" não permitida."),
                      MSG_INFORMACAO);
        return false;
    }
    if (p_TipoRegistro == QLatin1String("I")) {
        ExibeMensagem(0, QStringLiteral("Registro digitado como índice") + CRLF +
                             QStringLiteral("Edite o registro e complete os dados."),
                      MSG_INFORMACAO);
        return false;
    }
    if (p_TipoDocumento == tdCertidao && p_DataAtual.ParteData() - 1.0 > p_DataDigitado.ParteData())
        return TLiberatransacaoCTR::AutorizaTransacao(
            37, {QStringLiteral("0037"), QStringLiteral("/IIMPRESSÃO DE CERTIDÃO DE ÓBITO APÓS A DATA DE REGISTRO"),
                 QStringLiteral("/CLivro: ") + p_Livro + QStringLiteral(" Folha: ") + p_Folha + p_FV +
                     QStringLiteral(" Termo: ") + p_Termo + QStringLiteral(" digitado em: ") +
                     p_DataDigitado.Data().toString(QStringLiteral("dd/MM/yyyy")),
                 QStringLiteral("/CNome: ") + p_Nome});
    return true;
}
