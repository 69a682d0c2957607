// The groom's and the bride's markers and tables in the marriage documents.
#include "core/base/Datas.h"
#include "core/base/EstadoCivil.h"
#include "core/base/Mascaras.h"
#include "core/base/Texto.h"
#include "documents/redacao/NomesFrases.h"
#include "documents/word/DocumentoWord.h"
#include "documents/word/RotinasWord.h"
#include "marriage/casamento/CasamentoCTR.h"
#include "marriage/documentos/DocumentosCasamento.h"

#include <tuple>
#include <utility>

namespace {

// A marker of one party: "%1" stands for NOIVO or NOIVA, "%2" for the "A"
// the bride's voter-card markers end in.
QString NomeMarcador(const char* p_Modelo, const TParteDocumento& p_Parte)
{
    // "CIDADE%1ELEITOR%2" becomes CIDADENOIVOELEITOR for the groom and CIDADENOIVAELEITORA for the
    // bride. The pattern is read as UTF-8 because many markers have accents, as in GÊNERO.
    return QString::fromUtf8(p_Modelo)
        .replace(QStringLiteral("%1"), p_Parte.Palavra())
        .replace(QStringLiteral("%2"), p_Parte.Noiva() ? QStringLiteral("A") : QString());
}

// The party's markers filled in the document.
class TMarcadoresParte {
public:
    // Ties a document to one party, so the code that fills markers can give a pattern and a value
    // without saying whose marker it is.
    TMarcadoresParte(TDocumentoWord& p_Documento, const TParteDocumento& p_Parte)
        : m_Documento(p_Documento)
        , m_Parte(p_Parte)
    {
    }
    // Public because TabelasParte needs the finished marker name to say where each table goes.
    QString Nome(const char* p_Modelo) const { return NomeMarcador(p_Modelo, m_Parte); }
    // p_Tipo is the format tag passed on with the value: plain text by default, "DATA" from Data()
    // and "NÚMERO" for the age.
    void Texto(const char* p_Modelo, const QString& p_Valor, const char* p_Tipo = "TEXTO") const
    {
        SubstituiTextoWord(m_Documento, Nome(p_Modelo), p_Valor, QString::fromUtf8(p_Tipo), QString(), false,
                           false);
    }
    void Data(const char* p_Modelo, const char* p_Coluna) const
    {
        // Marker and column are given separately, because they may differ: DATANASCNOIVO_A, for
        // one, is filled from DATANASC.
        Texto(p_Modelo, TextoDataDocumento(m_Parte.Data(p_Coluna)), "DATA");
    }
    void Longo(const char* p_Modelo, const QString& p_Texto) const
    {
        SubstituiTextoLongoWord_String(m_Documento, Nome(p_Modelo), p_Texto, false);
    }

private:
    // Both members are references, so the document and the party must outlive this object. It is
    // built as a local in functions that receive both from their caller.
    TDocumentoWord& m_Documento;
    const TParteDocumento& m_Parte;
};

// The state's name, or nothing for no state.
QString Estado(const QString& p_UF)
{
    // The blank test comes first, so RetornaNomeEstado is not asked for the name of an empty
    // state.
    return Apara(p_UF).isEmpty() ? QString() : RetornaNomeEstado(Apara(p_UF));
}

QString DataComTexto(const QString& p_Texto, TDateTime p_Data)
{
    // The lead-in words depend on the date: without one the whole piece is empty, and no ",
    // expedida em " is left hanging.
    const QString data = TextoDataDocumento(p_Data);
    return data.isEmpty() ? QString() : p_Texto + data;
}

// Does the work for both parties. p supplies the data and also decides the marker names and which
// certificate description is used. The returned values let ImprimeCasamento write the texts that
// speak of both parties, such as NOVONOME and the plural endings.
TRetornoParte ImprimeDadosContraente(TDocumentoWord& p_Documento, const TParteDocumento& p,
                                     TTipoDocumento p_TipoDocumento, bool p_Comunicado, TDateTime p_DataProcesso,
                                     TDateTime p_DataRegistro)
{
    const TMarcadoresParte m(p_Documento, p);
    TRetornoParte r;
    // Filled before the markers, because several of them, as well as the documents' description,
    // take their values from r.
    r.NovoNome = p.NovoNome();
    r.Genero = p.LetraGenero();
    r.CidadeEleitor = p.CidadeEleitor();
    r.UFEleitor = p.UFEleitor();

    m.Texto("NOME%1", p.NomeRegistrado());
    // The marker falls back to the registered name, so it has text even without a change.
    // r.NovoNome itself stays empty, which is how the caller knows that the name was kept.
    m.Texto("NOVONOME%1", r.NovoNome.isEmpty() ? p.NomeRegistrado() : r.NovoNome);
    m.Texto("GÊNERO_%1", r.Genero);
    m.Data("DATANASC%1", "DATANASC");
    m.Texto("PROFISSÃO%1", p.Aparado("PROFISSAO"));
    m.Texto("ESTADOCIVIL%1", DescricaoEstadoCivil(p.EstadoCivil(), p.Aparado("SEXO")));
    m.Texto("ENDEREÇO%1", p.Aparado("ENDERECO"));
    m.Texto("BAIRRO%1", p.Aparado("BAIRRO"));
    const QString complemento = p.Aparado("COMPLEMENTO");
    // Number 120 with complement "AP 3" gives "120 - AP 3"; without a complement the dash goes
    // too.
    m.Texto("NÚMEROPRÉDIO%1",
            p.Aparado("NUMEROPREDIO") + (complemento.isEmpty() ? QString() : QStringLiteral(" - ") + complemento));
    // The father's name as stored, the mother's trimmed.
    m.Texto("NOMEPAI%1", p.Texto("NOMEPAI"));
    m.Texto("NOMEMÃE%1", p.Aparado("NOMEMAE"));
    // Each tuple holds the marker's word, the column's suffix and the sex for the marital status.
    // Word and suffix are kept apart because markers have the accent and columns do not: for the
    // mother, PROFISSÃOMÃE%1 is filled from PROFISSAOMAE.
    for (const auto& [marcador, coluna, sexo] : {std::tuple{"PAI", "PAI", "M"}, std::tuple{"MÃE", "MAE", "F"}}) {
        // Returns a temporary QByteArray. The pointer from constData() lasts until the end of the
        // full expression, which covers the call it is passed to; it must not be stored in a
        // variable.
        const auto marca = [&](const char* p_Antes) { return (QByteArray(p_Antes) + marcador + "%1"); };
        const auto valor = [&](const char* p_Raiz) { return p.Aparado((QByteArray(p_Raiz) + coluna).constData()); };
        m.Texto(marca("PROFISSÃO").constData(), valor("PROFISSAO"));
        m.Texto(marca("ENDEREÇO").constData(), valor("ENDERECO"));
        m.Texto(marca("NÚMEROPRÉDIO").constData(), valor("NUMEROPREDIO"));
        m.Texto(marca("BAIRRO").constData(), valor("BAIRRO"));
        m.Texto(marca("ESTADOCIVIL").constData(),
                DescricaoEstadoCivil(p.Texto((QByteArray("ESTADOCIVIL") + coluna).constData()),
                                     QString::fromUtf8(sexo)));
    }
    m.Texto("DOCPAI%1", p.Aparado("DI_PAI"));
    m.Texto("DOCMÃE%1", p.Aparado("DI_MAE"));
    // The age on the day of the entry for the term and the certificates of
    // it, on the day of the process for the process's documents.
    const bool doRegistro = p_TipoDocumento == TTipoDocumento::tdTermo ||
                            p_TipoDocumento == TTipoDocumento::tdCertidao ||
                            p_TipoDocumento == TTipoDocumento::tdCertidao2Via;
    // The reference day can change the result: for someone born on 20/05/1990, with the process on
    // 10/05/2015 and the entry on 25/05/2015, the process documents say 24 and the term says 25.
    m.Texto("IDADE%1", CalculaIdade(p.Data("DATANASC"), doRegistro ? p_DataRegistro : p_DataProcesso), "NÚMERO");
    const QString cpf = p.Aparado("CPF");
    // The mask is applied only to a CPF that exists; otherwise the marker says so in words.
    m.Texto("CPF%1", cpf.isEmpty() ? QStringLiteral("Não consta") : FormataCPF(cpf));
    const QString rg = p.Aparado("RG_NUMERO"), orgao = p.Aparado("RG_SIGLAORGAO");
    // Number 123, office SSP and state SP give "123 SSP/SP". Without an issuing office the state
    // is left out too, and without a number the DOCIDENT column is printed instead.
    m.Texto("RG%1", rg.isEmpty() ? p.Aparado("DOCIDENT")
                                 : rg + (orgao.isEmpty() ? QString()
                                                         : QLatin1Char(' ') + orgao + QLatin1Char('/') +
                                                               p.Aparado("RG_UF")));
    const QString cnh = p.Aparado("CNH"), ufCnh = p.Aparado("CNH_UF");
    // Number 456, state PR and an issue date give "CNH Nº 456/PR, expedida em " and the date.
    // State and date each drop out with their own punctuation, and without a number the whole
    // marker is empty.
    m.Texto("CNH_%1", cnh.isEmpty() ? QString()
                                    : QStringLiteral("CNH Nº ") + cnh +
                                          (ufCnh.isEmpty() ? QString() : QLatin1Char('/') + ufCnh) +
                                          DataComTexto(QStringLiteral(", expedida em "), p.Data("CNH_EXPEDICAO")));
    m.Texto("NACIONALIDADE%1", p.Nome("NACIONALIDADE"));
    m.Texto("NATURALIDADE%1", p.Nome("CIDADENASC"));
    m.Texto("UFNASC%1", p.Nome("UFNASC"));
    m.Texto("UFNASC%1EXTENSO", Estado(p.Nome("UFNASC")));
    m.Texto("CIDADERES%1", p.Nome("CIDADERES"));
    m.Texto("UFRES%1", p.Nome("UFRES"));
    m.Texto("UFRES%1EXTENSO", Estado(p.Nome("UFRES")));
    m.Texto("CEP%1", FormataCEP(p.Aparado("CEP")));
    // The father's and the mother's places: marker word, column suffix.
    for (const auto& [marcador, coluna] : {std::pair{"PAI", "PAI"}, std::pair{"MÃE", "MAE"}}) {
        // p_Depois goes after the party's word: "UFNASC" with "EXTENSO" gives UFNASCPAI%1EXTENSO,
        // which for the groom becomes UFNASCPAINOIVOEXTENSO.
        const auto marca = [&](const char* p_Antes, const char* p_Depois = "") {
            return QByteArray(p_Antes) + marcador + "%1" + p_Depois;
        };
        const auto nome = [&](const char* p_Raiz) { return p.Nome((QByteArray(p_Raiz) + coluna).constData()); };
        m.Texto(marca("NACIONALIDADE").constData(), nome("NACIONALIDADE"));
        m.Texto(marca("NATURALIDADE").constData(), nome("CIDADENASC"));
        m.Texto(marca("UFNASC").constData(), nome("UFNASC"));
        m.Texto(marca("UFNASC", "EXTENSO").constData(), Estado(nome("UFNASC")));
        m.Texto(marca("CIDADERES").constData(), nome("CIDADERES"));
        m.Texto(marca("UFRES").constData(), nome("UFRES"));
        m.Texto(marca("UFRES", "EXTENSO").constData(), Estado(nome("UFRES")));
    }
    m.Texto("CIDADE%1ELEITOR%2", r.CidadeEleitor);
    m.Texto("UF%1ELEITOR%2", r.UFEleitor);
    m.Texto("UF%1ELEITOR%2EXTENSO", Estado(r.UFEleitor));
    // The certificate's description has its own function for each party, so here the code branches
    // on the party and not just on the marker's name.
    m.Texto("CERTIDÃO%1", p.Noiva() ? DescricaoCertidaoNoiva(p) : DescricaoCertidaoNoivo(p));

    // Reuses the values already read for the single markers (CNH, CPF, voter city and state), so
    // the combined description cannot disagree with them.
    TDocumentosPessoa documentos;
    documentos.LetraGenero = r.Genero;
    documentos.RGNumero = p.Aparado("RG_NUMERO");
    documentos.RGOrgao = p.Aparado("RG_SIGLAORGAO");
    documentos.RGUF = p.Aparado("RG_UF");
    documentos.RGExpedicao = p.Data("RG_EXPEDICAO");
    documentos.CNH = cnh;
    documentos.CNHUF = ufCnh;
    documentos.CNHExpedicao = p.Data("CNH_EXPEDICAO");
    documentos.CNHValidade = p.Data("CNH_VALIDADE");
    documentos.CPF = cpf;
    documentos.Passaporte = p.Aparado("PASSAPORTE");
    documentos.PassaporteExpedicao = p.Data("PASSAPORTE_EXPEDICAO");
    documentos.PassaporteValidade = p.Data("PASSAPORTE_VALIDADE");
    documentos.PIS = p.Aparado("PIS_PASEP");
    documentos.Titulo = p.Aparado("TITULOELEITORAL");
    documentos.TituloZona = p.Aparado("TITULOELEIT_ZONA");
    documentos.TituloSecao = p.Aparado("TITULOELEIT_SECAO");
    documentos.TituloCidade = r.CidadeEleitor;
    documentos.TituloUF = r.UFEleitor;
    documentos.CartaoSUS = p.Aparado("CARTAO_SUS");
    m.Longo("DOCUMENTOS_%1", DescricaoDocumentosPessoa(documentos));

    // These marker names have no "%1" and are the same for both parties, so the flag decides whose
    // birth record fills them.
    if (p_Comunicado) {
        m.Texto("NOMEPAI", p.Aparado("NOMEPAI"));
        m.Texto("NOMEMÃE", p.Aparado("NOMEMAE"));
        m.Data("DATANASCNOIVO_A", "DATANASC");
        const int termo = p.Inteiro("ORDEMNASCIMENTO");
        // Letter B and book 12 give "B - 012"; sheet 7 in the next marker gives "007".
        m.Texto("LIVRONASC", p.Aparado("LETRALIVRO") + QStringLiteral(" - ") +
                                 QString::number(p.Inteiro("LIVRONASCIMENTO")).rightJustified(3, QLatin1Char('0')));
        m.Texto("FOLHALIVRO", QString::number(p.Inteiro("FOLHANASCNOIV")).rightJustified(3, QLatin1Char('0')));
        // A term of 0 means none is recorded, and the marker is emptied instead of showing "0".
        m.Texto("ORDEMLIVRO", termo == 0 ? QString() : QString::number(termo));
        m.Texto("CNRC_NASC_CASA", p.NomeCartorioCertidao());
        m.Texto("CIDADECOMUNICADO", p.CidadeCartorioCertidao());
        m.Texto("UFCOMUNICADO", p.UFCartorioCertidao());
    } else if (p_TipoDocumento != TTipoDocumento::tdComunicacao) {
        // In a communication, the party that is not communicated must leave this marker alone: the
        // groom's block runs first and would otherwise take it from a communicated bride.
        m.Texto("CNRC_NASC_CASA", p.NomeCartorioCertidao());
    }
    m.Longo("PROCURADOR%1", p.Aparado("PROCURADOR"));
    m.Longo("TUTOR%1", p.Aparado("TUTOR"));
    m.Longo("AROGO%1", p.Aparado("AROGO"));
    m.Longo("ÚLTIMOCÔNJUGE%1", p.Aparado("ULTIMOCONJUGE"));
    m.Data("DATANASCPAI%1", "DATANASCPAI");
    m.Data("DATANASCMÃE%1", "DATANASCMAE");
    m.Texto("PAI%1FALECIDO", FalecimentoPai(p));
    m.Texto("MÃE%1FALECIDA", FalecimentoMae(p));
    return r;
}

// The party's tables after its name, at the place of "#TABELA#": what the
// party has of documents, voter card and blood group, or empty.
QString MarcadoresTabelasParte(const TParteDocumento& p)
{
    const TDocumentosCadastro d = p.Documentos();
    QString marcas;
    // The pieces are gathered out of order and the first ones put in front at the end. A groom
    // with everything gets "#NOMENOIVO# #TABELANOIVO# #TABTITULONOIVO# #TABSANGNOIVO#". The tests
    // here are the ones TabelasParte uses before it creates the tables, so the two functions must
    // change together.
    if (d.TemTitulo())
        marcas = NomeMarcador("#TABTITULO%1# ", p);
    if (d.TemGrupoSanguineo())
        marcas += NomeMarcador("#TABSANG%1# ", p);
    if (ContaDocumentosCadastro(d) > 0)
        marcas = NomeMarcador("#TABELA%1# ", p) + marcas;
    // The name goes in only when a table follows it, so an empty result means that the party has
    // nothing to show.
    if (!marcas.isEmpty())
        marcas = NomeMarcador("#NOME%1# ", p) + marcas;
    // Removes the space that the last marker leaves at the end.
    return Apara(marcas);
}

// The party's tables where its markers went; as the birth's, with the
// voter-card city and state "Não consta" when the card names no city.
void TabelasParte(TDocumentoWord& p_Documento, const TParteDocumento& p, bool p_ParteNaoVazia)
{
    const TMarcadoresParte m(p_Documento, p);
    // A copy, because the voter card's city and state may be overwritten below; the party's own
    // data stays as it was.
    TDocumentosCadastro d = p.Documentos();
    // ImprimeDadosContraente has already filled this marker in the template's text. The one that
    // MarcadoresTabelasParte has since put in front of the tables is new and needs a fill of its
    // own.
    if (p_ParteNaoVazia)
        m.Texto("NOME%1", p.NomeRegistrado());
    const int n = ContaDocumentosCadastro(d);
    // The table has one row more than there are documents: three documents make four rows of five
    // columns.
    if (n > 0) {
        // The result is tested before use, so when no table is created the filling is skipped.
        if (auto t = p_Documento.CriaTabela(m.Nome("#TABELA%1#"), n + 1, 5))
            PreencheTabelaDocumentos(d, *t);
    } else if (p_ParteNaoVazia) {
        // Reached when the party has just a voter card or a blood group. MarcadoresTabelasParte
        // then places no documents marker, so this clears one that the template may hold itself.
        m.Texto("TABELA%1", QString());
    }
    if (d.TemTitulo()) {
        // This must come before the table is filled. The city alone decides, and the state is
        // replaced with it even if it has a value.
        if (Apara(d.CidadeTitulo).isEmpty())
            d.CidadeTitulo = d.UFTitulo = QStringLiteral("Não consta");
        if (auto t = p_Documento.CriaTabela(m.Nome("#TABTITULO%1#"), 2, 5))
            PreencheTabelaTitulo(d, *t);
    }
    if (d.TemGrupoSanguineo())
        if (auto t = p_Documento.CriaTabela(m.Nome("#TABSANG%1#"), 1, 5))
            PreencheTabelaGrupoSanguineo(d, *t);
}

}  // namespace

// Groom and bride share the same code, and their markers differ only through the party passed in.
// Nothing here checks that p_Noivo is the groom, so the caller has to pass the right one.
TRetornoParte ImprimeDadosNoivo(TDocumentoWord& p_Documento, const TParteDocumento& p_Noivo,
                                TTipoDocumento p_TipoDocumento, bool p_Comunicado, TDateTime p_DataProcesso,
                                TDateTime p_DataRegistro)
{
    return ImprimeDadosContraente(p_Documento, p_Noivo, p_TipoDocumento, p_Comunicado, p_DataProcesso,
                                  p_DataRegistro);
}

TRetornoParte ImprimeDadosNoiva(TDocumentoWord& p_Documento, const TParteDocumento& p_Noiva,
                                TTipoDocumento p_TipoDocumento, bool p_Comunicado, TDateTime p_DataProcesso,
                                TDateTime p_DataRegistro)
{
    return ImprimeDadosContraente(p_Documento, p_Noiva, p_TipoDocumento, p_Comunicado, p_DataProcesso,
                                  p_DataRegistro);
}

void PreencheSaudeIdentidadeContraente(TDocumentoWord& p_Documento, const TParteDocumento& p)
{
    const TMarcadoresParte m(p_Documento, p);
    const TDocumentosCadastro d = p.Documentos();
    // Each of the three markers gets a text in either case: a missing value is stated as "Não
    // informado" and does not leave the place blank.
    m.Texto("GRUPOSANG_%1", d.TemGrupoSanguineo() ? QStringLiteral("Grupo Sanguíneo: ") + Apara(d.GRUPO_SANG)
                                                  : QStringLiteral("Grupo Sanguíneo: Não informado. "));
    const QString sus = Apara(d.CARTAO_SUS);
    m.Texto("CARTÃOSUS_%1", sus.isEmpty() ? QStringLiteral("Cartão Nacional de Saúde: Não informado. ")
                                          : QStringLiteral("Cartão Nacional de Saúde: ") + sus);
    const QString passaporte = Apara(d.PASSAPORTE);
    // A passport with an expiry date but no issue date reads "Passaporte Nº ", the number and ",
    // válido até " with the date; the part about the issue vanishes whole.
    m.Texto("PASSAPORTE_%1",
            passaporte.isEmpty()
                ? QStringLiteral("Passaporte: Não informado. ")
                : QStringLiteral("Passaporte Nº ") + passaporte +
                      DataComTexto(QStringLiteral(", expedido em "), d.PASSAPORTE_EXPEDICAO) +
                      DataComTexto(QStringLiteral(", válido até "), d.PASSAPORTE_VALIDADE));
}

void PreencheTabelaVersoAnotacoes(TTabelaWord& p_Tabela)
{
    p_Tabela.AcrescentaTexto(1, 1, QStringLiteral("ANOTAÇÕES DE CADASTRO"));
    p_Tabela.FormataTextoCelula(1, 1, 9, true);
    // The cell receives markers, not final text. MontaTabelasCadastroCasamento later puts the
    // parties' tables and the notice in their place, so what it does for the front of the sheet
    // serves the back as well.
    p_Tabela.AcrescentaTexto(2, 1, QStringLiteral("\r#TABELA# #MSG_TABELA#"));
    p_Tabela.FormataTextoCelula(2, 1, 8, false);
    // The heading stands above a framed box.
    p_Tabela.DefineBordasExternas();
    using B = TTabelaWord::TBorda;
    // The outer borders were set for the whole table, so these three are taken off the heading
    // afterwards; in the opposite order they would come back.
    for (B lado : {B::Superior, B::Esquerda, B::Direita})
        p_Tabela.RemoveBorda(1, 1, lado);
    // The heading's lower edge is also the top of the box, which is why the second row sets just
    // left, right and bottom.
    p_Tabela.DefineBorda(1, 1, B::Inferior);
    for (B lado : {B::Esquerda, B::Direita, B::Inferior})
        p_Tabela.DefineBorda(2, 1, lado);
}

void MontaTabelasCadastroCasamento(TDocumentoWord& p_Documento, const TParteDocumento& p_Noivo,
                                   const TParteDocumento& p_Noiva)
{
    const TPreencheMarcadores t(p_Documento);
    // Both strings are worked out before the document is touched, because whether either party has
    // anything decides which way the whole method goes.
    const QString noivo = MarcadoresTabelasParte(p_Noivo);
    QString noiva = MarcadoresTabelasParte(p_Noiva);
    const bool algum = !noivo.isEmpty() || !noiva.isEmpty();
    if (algum) {
        if (p_Documento.Contem(QStringLiteral("#TABELA_VERSO#"))) {
            // The front says where the tables went, before the back table
            // brings a notice marker of its own.
            t("MSG_TABELA", QStringLiteral("Vide verso."));
            // The notice has to be carried out now. Left pending, it could also take the
            // #MSG_TABELA# that the back table is about to bring in.
            p_Documento.AplicaPendentes();
            if (auto verso = p_Documento.CriaTabela(QStringLiteral("#TABELA_VERSO#"), 2, 1))
                PreencheTabelaVersoAnotacoes(*verso);
        }
        // The line break separates the two parties' tables and is added only when both have some.
        if (!noivo.isEmpty() && !noiva.isEmpty())
            noiva.prepend(QLatin1Char('\r'));
        // #TABELA# may stand in the template or in the back table just created; either way the
        // parties' own markers take its place.
        p_Documento.Substitui(QStringLiteral("#TABELA#"), noivo + noiva, false, false);
        // TabelasParte creates each table at a marker such as #TABELANOIVO#, so those markers must
        // already be in the text when it runs.
        p_Documento.AplicaPendentes();
    } else {
        t("MSG_TABELA", QStringLiteral("Sem informações."));
        t("TABELA", QString());
        t("TABELA_VERSO", QString());
    }
    // Called for both parties in every case; for a party with no data none of its conditions
    // holds, and the document is left as it is.
    TabelasParte(p_Documento, p_Noivo, !noivo.isEmpty());
    TabelasParte(p_Documento, p_Noiva, !noiva.isEmpty());
    if (algum) {
        // When the sheet has a back, the front notice already reads "Vide verso.", so this fills
        // the marker inside the back table.
        t("MSG_TABELA", AvisoAnotacoesCadastro());
    } else {
        t("TABELA", QStringLiteral("Não constam documentos anotados."));
        t("MSG_TABELA", QString());
    }
}

TListaAverbacoes CarregaAverbacoesCasamento(int p_Processo)
{
    // The shared loader does the reading; the marriage part just names its own source of
    // annotations through Especie().
    return CarregaAverbacoes(TCasamentoCTR::Especie().Averbacoes, p_Processo);
}
