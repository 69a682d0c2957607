// The numbering of death and stillbirth entries (each book kind numbered
// apart, per locality), the duplicate probes, the registry number, the
// change of situation and the print guard, on the rules the three entries
// share, with the values of each book kind.
#include "death/ObitoCTR.h"

#include "entries/comum/RegrasRegistroCivil.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"

namespace {

// The death book never splits its pages into front and back.
const QString CONTROLE_FV = QStringLiteral("N");

// Fills the table of values the shared registry rules work from for one book kind. Especie calls
// it with exactly "N" or "S"; the letter goes quoted into the SQL condition, where COALESCE makes
// a null NATIMORTO count as a death. The two kinds share the table, the columns and the supervisor
// levels, and differ in the condition, the numbering key, the book digit, the book type and the
// GED group and prefix.
TEspecieRegistro EspecieDoLivro(const QString& p_Natimorto)
{
    const bool natimorto = p_Natimorto == QLatin1String("S");
    TEspecieRegistro e;
    e.Tabela = QStringLiteral("OBITO");
    e.ColunaChave = QStringLiteral("CODOBITO");
    e.Apelido = QStringLiteral("O");
    e.ColunaLivro = QStringLiteral("LIVROOBITO");
    e.ColunaFolha = QStringLiteral("FOLHAOBITO");
    e.ColunaTermo = QStringLiteral("ORDEMOBITO");
    e.ColunasNome = {QStringLiteral("NOME")};
    // Deaths and stillbirths are numbered apart: only entries of the same
    // book kind can be duplicates.
    e.CondicaoEspecie = QStringLiteral("COALESCE(O.NATIMORTO, 'N') = ") + QuotedStr(p_Natimorto);
    e.DigitoLivro = natimorto ? 5 : 4;
    e.Sequencia = QStringLiteral("OBITO");
    // Each book kind has its claims: the kind's letter comes after the locality.
    e.ChaveNumeracao = [p_Natimorto](int p_CodLocalidade, int p_Livro, int p_Termo) {
        // Locality 3, kind "N", book 12 and term 450 give "3/N/12/450"; the stillbirth with the
        // same numbers gives "3/S/12/450", so the two claims never collide.
        return QStringLiteral("%1/%2/%3/%4").arg(p_CodLocalidade).arg(p_Natimorto).arg(p_Livro).arg(p_Termo);
    };
    e.NomeRegistro = QStringLiteral("OBITO");
    e.NomeRegistroAcentuado = QStringLiteral("ÓBITO");
    e.NivelSituacao = 14;
    e.NivelImpressao = 37;
    e.NivelNumeracaoManual = 10;
    e.NivelAlteracao = 5;
    e.LinhaAlteracao = QStringLiteral("/IALTERAÇÃO DE REGISTRO DE OBITO");
    e.AlteracaoAntesDaNumeracao = false;
    e.GrupoAtos = TGrupoAtos::Obito;
    e.CodigoAtoRegistro = 217;
    e.TipoLivro = natimorto ? QStringLiteral("NATIMORTO") : QStringLiteral("OBITO");
    e.TabelaAto = tbrOBITO;
    e.GrupoGED = natimorto ? 5 : 4;
    e.PrefixoArquivoGED = natimorto ? QStringLiteral("L_AUX") : QStringLiteral("L");
    e.Averbacoes = AVERBACOES_OBITO;
    e.ClasseAverbacao = QStringLiteral("TFrmAverbaObito");
    e.AcaoAverbacao = QStringLiteral("ActnAverbaObito");
    e.ClasseSituacao = QStringLiteral("TFrmSituacaoRegObito");
    e.TituloSituacao = QStringLiteral("Situação do Registro - Óbito");
    e.GrupoDadosSituacao = QStringLiteral(" Dados do Óbito");
    e.ColunasSituacao = QStringLiteral("CODOBITO, LIVROOBITO, FOLHAOBITO, FRENTEVERSO, ORDEMOBITO, NOME, "
                                       "SITUACAOREGISTRO, MOTIVOCANCELADO");
    e.Formulario = QStringLiteral("FrmRegistroObito");
    e.TextoTipo = QStringLiteral("Registro de Óbito");
    // The letter is captured by value because the table lives in a static and the lambda runs long
    // after EspecieDoLivro has returned.
    e.ProximaNumeracao = [p_Natimorto](int p_CodLocalidade, int& p_Livro, int& p_Folha, int& p_Termo,
                                       QString& p_FV) {
        // The outputs are set before the client is looked up, so without a client the caller gets
        // zeros and "X" instead of whatever its variables held.
        p_Livro = p_Folha = p_Termo = 0;
        p_FV = QStringLiteral("X");
        if (TDMClient* cliente = DMClient())
            cliente->ProximoLivroFolhaObito(p_CodLocalidade, TCartorio::FolhasOuPadrao(TCartorio::FolhasObito),
                                            CONTROLE_FV, p_Natimorto, p_Livro, p_Folha, p_Termo, p_FV);
    };
    e.GravaSituacao = [](int p_Codigo, const QString& p_Situacao, const QString& p_Motivo,
                         const QString& p_ScriptJunto) {
        // Without a client nothing is written and the answer is false, the same as for a write
        // that failed.
        TDMClient* cliente = DMClient();
        return cliente && cliente->DefineSituacaoRegistroObito(p_Codigo, p_Situacao, p_Motivo, p_ScriptJunto);
    };
    return e;
}

}  // namespace

// Any value other than "S" after trimming, an empty or null one included, selects the death book.
// The reference stays valid for the whole run, so callers may keep it.
const TEspecieRegistro& TObitoCTR::Especie(const QString& p_Natimorto)
{
    // Each table is built once, on the first call, and shared from then on; both are const, so a
    // caller cannot alter the rules for the others.
    static const TEspecieRegistro obito = EspecieDoLivro(QStringLiteral("N"));
    static const TEspecieRegistro natimorto = EspecieDoLivro(QStringLiteral("S"));
    return Apara(p_Natimorto) == QLatin1String("S") ? natimorto : obito;
}

// Builds an entry in memory with its key, dates, office defaults and a proposed numbering. The
// numbering comes last because it reads the NATIMORTO and CODLOCALIDADE set above it.
std::unique_ptr<TObitoCTR> TObitoCTR::NovoRegistro()
{
    auto o = std::make_unique<TObitoCTR>();
    o->CODOBITO = int(RetornaGenerator(*o, 0) + 1);
    // The server's date without its time, so the entry does not depend on the clock of the
    // workstation.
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
    // The same value ValidaDadosObito puts back on every entry whose NATIMORTO is "N".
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
    // With "I" ValidaDadosObito clears the book, page and term of the presented certificate, so
    // this has to change before those fields can be kept.
    o->TIPOCERTIDAO = S("I");
    o->SITUACAOREGISTRO = S("A");
    // "A" turns on the numbering, date, name and document checks of ValidaDadosObito; other values
    // skip them.
    o->TIPOINCLUSAO = S("A");
    // "R" makes the cause of death, the doctor and the declarant mandatory when the entry is
    // validated.
    o->TIPOREGISTRO = S("R");
    o->BENEF_APOSENT = S("N");
    o->GEMEO = S("1");
    o->ALTERADO_SIRC = S("N");
    o->NUMERACAOMANUAL = false;
    o->DIGITACAO_ACERVO = false;
    // ValidaDatas skips the hour test while the hour of death is empty.
    o->HORANASC = TDateTime();
    o->HORAOBITO = TDateTime();
    o->HORANASC_IS_NULL = true;
    o->HORAOBITO_IS_NULL = true;
    // Always the death book: the form renumbers when the clerk turns the
    // entry into a stillbirth.
    RegrasRegistroCivil::ProximaNumeracaoNovoRegistro(Especie(o->NATIMORTO), o->CODLOCALIDADE, o->LIVROOBITO,
                                                      o->FOLHAOBITO, o->ORDEMOBITO, o->FRENTEVERSO);
    return o;
}

bool TObitoCTR::ValidaNumeracaoObito(int p_Livro, int p_Folha, int p_Termo, const QString& p_FrenteVerso)
{
    return RegrasRegistroCivil::ValidaNumeracao(p_Livro, p_Folha, p_Termo, p_FrenteVerso);
}

// The kind matters here: book 12, page 30, term 450 may exist once among deaths and once among
// stillbirths of the same locality.
bool TObitoCTR::NumeracaoLivroFolhaTermoValida(int p_Livro, int p_Folha, int p_Termo, int p_CodLocalidade,
                                               const QString& p_Natimorto)
{
    return RegrasRegistroCivil::NumeracaoLivroFolhaTermoValida(Especie(p_Natimorto), p_Livro, p_Folha, p_Termo,
                                                               p_CodLocalidade);
}

bool TObitoCTR::RegistroDuplicado(int p_Livro, int p_Folha, int p_Termo, int p_CodLocalidade,
                                  const QString& p_FrenteVerso, const QString& p_MsgPergunta,
                                  const QString& p_Natimorto)
{
    return RegrasRegistroCivil::RegistroDuplicado(Especie(p_Natimorto), p_Livro, p_Folha, p_Termo, p_CodLocalidade,
                                                  p_FrenteVerso, p_MsgPergunta);
}

// The new situation and its reason are read from the object, so the caller sets both before
// calling. The object is only read here, through the const alias.
bool TObitoCTR::DefineSituacaoRegistro(TObitoCTR& p_oObito, const QString& p_ScriptJunto)
{
    const TObitoCTR& o = p_oObito;
    return RegrasRegistroCivil::DefineSituacaoRegistro(
        Especie(o.NATIMORTO), o.CODOBITO, o.SITUACAOREGISTRO, o.MOTIVOCANCELADO, QString::number(o.LIVROOBITO),
        QString::number(o.FOLHAOBITO), o.FRENTEVERSO, QString::number(o.ORDEMOBITO), o.NOME, p_ScriptJunto);
}

bool TObitoCTR::PodeImprimirDocumento(TTipoDocumento p_TipoDocumento, const QString& p_SituacaoRegistro,
                                      const QString& p_TipoRegistro, TDateTime p_DataDigitado, TDateTime p_DataAtual,
                                      const QString& p_Livro, const QString& p_Folha, const QString& p_FV,
                                      const QString& p_Termo, const QString& p_Nome, const QString& p_TextoOperacao)
{
    // The supervisor release is reached only when the situation and type of the entry allow
    // printing. The empty kind resolves to the death book, which serves stillbirths too because
    // both tables carry the same NivelImpressao.
    return RegrasRegistroCivil::PodeImprimirDocumento(p_SituacaoRegistro, p_TipoRegistro, p_TextoOperacao) &&
           RegrasRegistroCivil::LiberaImpressaoSupervisor(Especie(QString()), p_TipoDocumento == tdCertidao,
                                                          p_DataDigitado, p_DataAtual, p_Livro, p_Folha, p_FV,
                                                          p_Termo, p_Nome);
}
