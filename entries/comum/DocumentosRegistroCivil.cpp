/*
 * Produces the texts and tables that the certificates of the entries share and puts them into a
 * Word document through its markers. The loaded values are first turned into sentences or table
 * rows by functions that leave out blank parts, and the marker routines then replace each marker
 * with the result. MontaTabelasCadastro decides which of the registration tables appear and
 * creates them before filling. EntregaDocumentoWord comes last: it saves the document as it stands
 * and opens it, so the markers must be filled before that call.
 */
#include "entries/comum/DocumentosRegistroCivil.h"

#include "acts/selo/QRCodeSelo.h"
#include "entries/comum/ConsultaRegistro.h"
#include "core/base/Mascaras.h"
#include "core/base/Texto.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "documents/redacao/NomesFrases.h"
#include "documents/word/AbridorDocumento.h"
#include "documents/word/DocumentoWord.h"
#include "documents/word/RotinasWord.h"
#include "shell/empresa/InfoEmpresa.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

// A date whose value is zero or less counts as missing and gives way to the given text.
QString DiaOu(TDateTime p_Data, const QString& p_Falta) { return p_Data.Valor() > 0 ? TextoDataDocumento(p_Data) : p_Falta; }

// Stands where a kind of document has no such date, unlike "Não consta", which tells that the date
// exists for the kind but was not filled in.
const QString SEM_DATA = QStringLiteral("XXXXXXXX");

// The header row of every table: grey, bold.
void Cabecalho(TTabelaWord& p_Tabela, const QStringList& p_Titulos)
{
    PreencheLinhaTabelaWord(p_Tabela, 1, p_Titulos, true, true);
}

// Centred cells in size 8 with single lines, the first row shaded when asked.
void Estilo(TTabelaWord& p_Tabela, bool p_ComCabecalho)
{
    p_Tabela.FormataCelulas(8, true);
    if (p_ComCabecalho)
        p_Tabela.DestacaLinha(1, QStringLiteral("C0C0C0"), true);
}

}  // namespace

QString TextoDataDocumento(TDateTime p_Data)
{
    return p_Data.Valor() > 0 ? p_Data.Data().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString FormataNumeroLivro(qint64 p_Numero, const QString& p_Formato)
{
    // Only the zeros of the format matter, as the least number of digits; its other characters are
    // ignored and the dots are written in any case.
    const int minimo = int(p_Formato.count(QLatin1Char('0')));
    QString digitos = QString::number(p_Numero < 0 ? -p_Numero : p_Numero);
    // Without a "0" in the format a zero prints as nothing.
    if (p_Numero == 0 && minimo == 0)
        return QString();
    // Pads only; a number with more digits than the minimum keeps them all.
    digitos = digitos.rightJustified(minimo, QLatin1Char('0'));
    QString texto;
    for (qsizetype i = 0; i < digitos.size(); ++i) {
        // Puts a dot where the digits left are a multiple of three: 12345 gives "12.345", and 45
        // with four zeros in the format gives "0.045". The test on i keeps "123" from starting
        // with a dot.
        if (i > 0 && (digitos.size() - i) % 3 == 0)
            texto += QLatin1Char('.');
        texto += digitos.at(i);
    }
    // The sign is added last, so it counts neither for the padding nor for the grouping.
    return p_Numero < 0 ? QLatin1Char('-') + texto : texto;
}

TListaAverbacoes CarregaAverbacoes(const TTabelaAverbacoes& p_Tabela, int p_Chave)
{
    TListaAverbacoes lista;
    const QString numero = QString::fromLatin1(p_Tabela.ColunaNumero);
    // Table and column names are joined into the statement as they are, so they must be fixed
    // names of the program, never typed text. The order by number, then date, is the order in
    // which the annotations are later printed.
    auto cds = TConsultaRegistro::Abre(QStringLiteral("SELECT DATAREGISTRO, IMPRIME_NA_CERTIDAO, ") + numero +
                                       QStringLiteral(", AVERBACAO FROM ") + QString::fromLatin1(p_Tabela.Tabela) +
                                       QStringLiteral(" WHERE ") + QString::fromLatin1(p_Tabela.ColunaChave) +
                                       QStringLiteral(" = ") + QString::number(p_Chave) + QStringLiteral(" ORDER BY ") +
                                       numero + QStringLiteral(", DATAREGISTRO"));
    // A failed query gives the same empty list as an entry without annotations.
    if (!cds)
        return lista;
    for (; !cds->Fim(); cds->Proximo()) {
        auto a = std::make_unique<TDadosAverbacao>();
        a->DataAverbacao = cds->CampoPorNome(QStringLiteral("DATAREGISTRO")).ComoDataHora();
        a->Imprime_Na_Certidao = cds->CampoPorNome(QStringLiteral("IMPRIME_NA_CERTIDAO")).ComoTexto();
        a->NumAverba = cds->CampoPorNome(numero).ComoInteiro();
        // The annotation's own line ends are kept for the certificate.
        a->Averbacao = cds->CampoPorNome(QStringLiteral("AVERBACAO")).ComoTexto();
        lista.push_back(std::move(a));
    }
    return lista;
}

// Printable annotations are numbered afresh from 1, not by NumAverba: with marks S, N, S the first
// and third come out as "Nº 1" and "Nº 2", followed by one notice for the second.
QString MontaTextoAverbacoes(const TListaAverbacoes& p_Averbacoes)
{
    if (p_Averbacoes.empty())
        return QString();
    QString texto;
    int impressas = 0;
    bool aviso = false;
    for (const auto& a : p_Averbacoes) {
        if (a->Imprime_Na_Certidao == QLatin1String("S")) {
            texto += QStringLiteral("Nº ") + QString::number(++impressas) + QStringLiteral(" - ") + a->Averbacao +
                     QLatin1Char(' ') + FormataNomeProprio(TInfoEmpresa::Cidade) + QLatin1Char('/') +
                     TInfoEmpresa::Estado + QStringLiteral(", ") + TextoDataDocumento(a->DataAverbacao) + QStringLiteral(".\r\n");
        } else {
            // Any mark other than "S", a blank one included, keeps the annotation's text out and
            // asks for the notice.
            aviso = true;
        }
    }
    if (aviso)
        texto += QStringLiteral("  A presente certidão envolve elementos de averbação à margem do termo.");
    // The heading comes with any non-empty list, so one without printable annotations gives the
    // heading and the notice alone.
    return QStringLiteral("Averbação(ões): \r\n") + texto;
}

QString MontaTextoTestemunhas(const TTestemunhaDocumento& p_Primeira, const TTestemunhaDocumento& p_Segunda)
{
    // Each optional part brings its own leading comma, so a missing part leaves no stray
    // punctuation.
    auto frase = [](const TTestemunhaDocumento& t) {
        QString f = t.Nome;
        if (!t.Profissao.isEmpty())
            f += QStringLiteral(", ") + t.Profissao;
        if (!t.Documento.isEmpty())
            f += QStringLiteral(", documento apresentado: ") + t.Documento;
        if (!t.Dados.isEmpty())
            f += QStringLiteral(", ") + t.Dados;
        if (!t.Endereco.isEmpty())
            f += QStringLiteral(", residente na ") + t.Endereco;
        return f;
    };
    // The name alone decides whether a witness counts; other data without a name is not printed.
    // Two names take the plural opening, one name the singular, whichever of the two it is.
    const bool primeira = !p_Primeira.Nome.isEmpty(), segunda = !p_Segunda.Nome.isEmpty();
    if (primeira && segunda)
        return QStringLiteral("Foram testemunhas: ") + frase(p_Primeira) + QStringLiteral(" e ") + frase(p_Segunda) +
               QStringLiteral(". ");
    if (primeira || segunda)
        return QStringLiteral("Foi testemunha: ") + frase(primeira ? p_Primeira : p_Segunda) + QStringLiteral(". ");
    return QString();
}

QString MontaFiliacao(bool p_ComResidencias, const TGenitorFiliacao& p_Pai, const TGenitorFiliacao& p_Mae,
                      const QString& p_FiliacaoSocioafetiva)
{
    // Describes one parent: name, place of birth and, when asked, residence. The caller tests the
    // name first, so this part never starts with a comma.
    auto genitor = [p_ComResidencias](const TGenitorFiliacao& g) {
        QString t = Apara(g.Nome);
        if (!g.CidadeNatural.isEmpty())
            t += QStringLiteral(", natural de ") + FormataNomeProprio(g.CidadeNatural) + QLatin1Char('/') + g.UFNatural;
        if (p_ComResidencias) {
            // The street decides how the city is joined: after a street it follows as ", na cidade
            // de", while without one it has to bring the verb itself, ", residente na cidade de".
            const bool rua = !Apara(g.Endereco).isEmpty();
            if (rua)
                t += QStringLiteral(", residente na ") + Apara(g.Endereco) + QStringLiteral(", nº ") + g.Numero +
                     QStringLiteral(", ") + g.Bairro;
            if (!g.CidadeResidencia.isEmpty())
                t += (rua ? QStringLiteral(", na cidade de ") : QStringLiteral(", residente na cidade de ")) +
                     FormataNomeProprio(g.CidadeResidencia) + QLatin1Char('/') + g.UFResidencia;
        }
        return t;
    };
    QString texto;
    if (!Apara(p_Pai.Nome).isEmpty())
        texto = genitor(p_Pai);
    // A parent with a blank name is skipped with all other data, and " e " is written only when
    // the father came before.
    if (!Apara(p_Mae.Nome).isEmpty()) {
        if (!texto.isEmpty())
            texto += QStringLiteral(" e ");
        texto += genitor(p_Mae);
    }
    if (!p_FiliacaoSocioafetiva.isEmpty())
        texto += QStringLiteral(" e ") + p_FiliacaoSocioafetiva;
    return texto;
}

// The number alone decides; a zone or section without it does not count as a voter card.
bool TDocumentosCadastro::TemTitulo() const { return !Apara(TITULOELEITORAL).isEmpty(); }

// "NI" is treated like a blank group, so neither the XML nor the Word tables show it.
bool TDocumentosCadastro::TemGrupoSanguineo() const
{
    const QString g = Apara(GRUPO_SANG);
    return !g.isEmpty() && g != QLatin1String("NI");
}

int ContaDocumentosCadastro(const TDocumentosCadastro& d)
{
    int n = 0;
    // Adds 1 for each number that is not blank. These must stay the same five fields that
    // PreencheTabelaDocumentos tests, because the count sizes its table.
    for (const QString* numero : {&d.PASSAPORTE, &d.RG_NUMERO, &d.PIS_PASEP, &d.CARTAO_SUS, &d.CNH})
        n += !Apara(*numero).isEmpty();
    return n;
}

void PreencheTabelaDocumentos(const TDocumentosCadastro& d, TTabelaWord& p_Tabela)
{
    Cabecalho(p_Tabela, {QStringLiteral("TIPO DOCUMENTO"), QStringLiteral("NÚMERO"), QStringLiteral("DATA EXPEDIÇÃO"),
                         QStringLiteral("ÓRGÃO EXPEDIDOR"), QStringLiteral("DATA DE VALIDADE")});
    const QString naoConsta = QStringLiteral("Não consta");
    // Rows are gathered first and placed afterwards, so a document that is missing leaves no empty
    // row between the others.
    std::vector<QStringList> linhas;
    if (!Apara(d.CNH).isEmpty())
        linhas.push_back({QStringLiteral("CNH"), d.CNH, DiaOu(d.CNH_EXPEDICAO, naoConsta), d.OrgaoCNH,
                          DiaOu(d.CNH_VALIDADE, naoConsta)});
    if (!Apara(d.RG_NUMERO).isEmpty())
        linhas.push_back({QStringLiteral("RG"), d.RG_NUMERO, DiaOu(d.RG_EXPEDICAO, naoConsta),
                          d.RG_SIGLAORGAO + QLatin1Char('/') + d.RG_UF, SEM_DATA});
    if (!Apara(d.PIS_PASEP).isEmpty())
        linhas.push_back({QStringLiteral("PIS/NIS"), d.PIS_PASEP, DiaOu(d.PIS_NIT_EXPEDICAO, naoConsta),
                          QStringLiteral("C.E.F."), SEM_DATA});
    // The text for a missing passport date comes from the record, so a caller can word it
    // differently from the other documents.
    if (!Apara(d.PASSAPORTE).isEmpty())
        linhas.push_back({QStringLiteral("Passaporte"), d.PASSAPORTE, DiaOu(d.PASSAPORTE_EXPEDICAO, d.NaoConstaPassaporte),
                          QStringLiteral("POLÍCIA FEDERAL"), DiaOu(d.PASSAPORTE_VALIDADE, d.NaoConstaPassaporte)});
    if (!Apara(d.CARTAO_SUS).isEmpty())
        linhas.push_back({QStringLiteral("Cartão Nacional de Saúde"), d.CARTAO_SUS, SEM_DATA,
                          QStringLiteral("MIN. DA SAÚDE"), SEM_DATA});
    // Row 1 holds the titles, so item 0 goes to row 2. The limit on the rows keeps a table smaller
    // than the list from being written past its end; the last documents are then left out.
    for (size_t i = 0; i < linhas.size() && int(i) + 2 <= p_Tabela.Linhas(); ++i)
        PreencheLinhaTabelaWord(p_Tabela, int(i) + 2, linhas[i], true, true);
    Estilo(p_Tabela, true);
}

// Expects a table of two rows and five columns: the titles and the single card.
void PreencheTabelaTitulo(const TDocumentosCadastro& d, TTabelaWord& p_Tabela)
{
    Cabecalho(p_Tabela, {QStringLiteral("TIPO DOCUMENTO"), QStringLiteral("NÚMERO"), QStringLiteral("ZONA/SEÇÃO"),
                         QStringLiteral("MUNICÍPIO"), QStringLiteral("UF")});
    PreencheLinhaTabelaWord(p_Tabela, 2,
                            {QStringLiteral("Título de Eleitor"), d.TITULOELEITORAL,
                             d.TITULOELEIT_ZONA + QStringLiteral(" / ") + d.TITULOELEIT_SECAO, d.CidadeTitulo,
                             d.UFTitulo},
                            true, true);
    Estilo(p_Tabela, true);
}

void PreencheTabelaGrupoSanguineo(const TDocumentosCadastro& d, TTabelaWord& p_Tabela)
{
    // The data stands in row 1, as this table has no titles, and three empty texts fill the five
    // columns. For the same reason no row is shaded below.
    PreencheLinhaTabelaWord(p_Tabela, 1, {QStringLiteral("Grupo Sanguíneo"), d.GRUPO_SANG, QString(), QString(), QString()},
                            true, true);
    Estilo(p_Tabela, false);
}

// Turns the one #TABELA# marker into up to three tables: documents, voter card and blood group,
// each only when there is data for it. It also fills MSG_TABELA, with the notice or with nothing.
void MontaTabelasCadastro(TDocumentoWord& p_Documento, const TDocumentosCadastro& d)
{
    const QString tabela = QStringLiteral("#TABELA#");
    // Keeps #TABELA# first and puts the others behind it, so with both present the document gets
    // "#TABELA# #TABTITULO# #TABSANG#" and the tables follow in that order.
    QString marcas = tabela;
    if (d.TemTitulo())
        marcas += QStringLiteral(" #TABTITULO#");
    if (d.TemGrupoSanguineo())
        marcas += QStringLiteral(" #TABSANG#");
    if (marcas != tabela) {
        p_Documento.Substitui(tabela, marcas, false, false);
        // Has to come before CriaTabela, which looks for the markers this replacement has just
        // added.
        p_Documento.AplicaPendentes();
    }
    bool colocada = false;
    const int n = ContaDocumentosCadastro(d);
    if (n > 0) {
        // One row more than the documents, for the titles.
        if (auto t = p_Documento.CriaTabela(tabela, n + 1, 5)) {
            PreencheTabelaDocumentos(d, *t);
            colocada = true;
        }
    } else if (d.TemTitulo() || d.TemGrupoSanguineo()) {
        // No documents, but another table follows: the marker is emptied so that it does not stay
        // in the printed text.
        SubstituiTextoWord(p_Documento, QStringLiteral("TABELA"), QString(), QStringLiteral("TEXTO"), QString(), false,
                           false);
    }
    if (d.TemTitulo())
        if (auto t = p_Documento.CriaTabela(QStringLiteral("#TABTITULO#"), 2, 5))
            PreencheTabelaTitulo(d, *t);
    if (d.TemGrupoSanguineo())
        if (auto t = p_Documento.CriaTabela(QStringLiteral("#TABSANG#"), 1, 5))
            PreencheTabelaGrupoSanguineo(d, *t);
    // The notice goes with a voter card or blood group table in any case. A documents table alone
    // brings it only when it was really created and the record does not limit the notice through
    // AvisoSoPorTituloOuSangue.
    if (d.TemTitulo() || d.TemGrupoSanguineo() || (colocada && !d.AvisoSoPorTituloOuSangue)) {
        SubstituiTextoWord(p_Documento, QStringLiteral("MSG_TABELA"),
                           AvisoAnotacoesCadastro(), QStringLiteral("TEXTO"), QString(), false, false);
    } else {
        SubstituiTextoWord(p_Documento, QStringLiteral("TABELA"), QStringLiteral("Sem informações."),
                           QStringLiteral("TEXTO"), QString(), false, false);
        SubstituiTextoWord(p_Documento, QStringLiteral("MSG_TABELA"), QString(), QStringLiteral("TEXTO"), QString(),
                           false, false);
    }
}

TPreenchimentos TPreenchimentos::DoCartorio()
{
    const QString& e = TCartorio::PreencheEndereco;
    // The values go in by position, so their order must follow the struct's members. Lengths are
    // multiples of the configured text: a fill of two characters repeated 15 times gives 30.
    return {TCartorio::PreencheNome.repeated(15), e.repeated(15), e.repeated(8), e.repeated(2), e,
            TCartorio::PreencheDocProf.repeated(6)};
}

void TPreencheMarcadores::operator()(const char* p_Marcador, const QString& p_Valor, const QString& p_Vazio,
                                     const char* p_Tipo) const
{
    // Markers are read as UTF-8 because some hold accented letters, such as "ENDEREÇO_CART"; read
    // as Latin-1 they would not match the document.
    SubstituiTextoWord(m_Documento, QString::fromUtf8(p_Marcador), p_Valor, QString::fromUtf8(p_Tipo), p_Vazio, false,
                       false);
}

void TPreencheMarcadores::Longo(const char* p_Marcador, const QString& p_Texto) const
{
    SubstituiTextoLongoWord_String(m_Documento, QString::fromUtf8(p_Marcador), p_Texto, false);
}

void PreencheDadosCartorioWord(TDocumentoWord& p_Documento)
{
    const TPreencheMarcadores t(p_Documento);
    t("NOMECARTÓRIO", Apara(TInfoEmpresa::NomeEmpresa));
    t("OFICIAL_CART", TInfoEmpresa::Titular);
    t("CARGOOFICIAL_CART", TInfoEmpresa::CargoTitular);
    t("CIDADEUF_CART", FormataNomeProprio(Apara(TInfoEmpresa::Cidade)) + QLatin1Char('-') + TInfoEmpresa::Estado);
    t("ENDEREÇO_CART", FormataNomeProprio(Apara(TInfoEmpresa::Endereco)) + QStringLiteral(", ") +
                           Apara(TInfoEmpresa::NumeroPredio));
    t("BAIRRO_CEP_CART", FormataNomeProprio(Apara(TInfoEmpresa::Bairro)) + QStringLiteral(" - CEP: ") +
                             FormataCEP(TInfoEmpresa::CEP));
    t("FONE_CART", AplicaMascaraEdicao(QStringLiteral("99999\\-9999;0; "), TInfoEmpresa::Telefone));
    t("EMAIL_CART", TInfoEmpresa::Email);
    // Only "T" selects the holder; any other value selects the substitute. Name and post hang on
    // the same test, so they belong to the same person.
    const bool titular = TInfoEmpresa::OficialEmExercicio == QLatin1String("T");
    t("OFICIAL", titular ? TInfoEmpresa::Titular : TInfoEmpresa::Substituto);
    t("CARGOOFICIAL", titular ? TInfoEmpresa::CargoTitular : TInfoEmpresa::CargoSubstituto);
}

QString AvisoAnotacoesCadastro()
{
    return QStringLiteral("*As anotações de cadastro acima não dispensam a parte interessada da apresentação do "
                          "documento original, quando exigido pelo órgão solicitante ou quando necessário para "
                          "identificação de seu portador.");
}

void PreencheMarcadoresCartorio(TDocumentoWord& p_Documento, const TAssinaturasDocumento& p_Assinaturas)
{
    const TPreencheMarcadores t(p_Documento);
    // The date printed is the one DataServidor holds, not the clock of the machine that prints.
    t("DATAATUAL", TextoDataDocumento(DataServidor::Valor()), QString(), "DATA");
    PreencheDadosCartorioWord(p_Documento);
    t("ESCREVENTE", p_Assinaturas.EscreventeAssina);
    t("CARGOESCREVENTE", p_Assinaturas.CargoEscreventeAssina);
    const QString& digitador = TUsuarioLogado::NomeCompleto;
    t("NOMECOMPLETODIGITADOR", digitador);
    // The first name only: a name without a blank gives none.
    const qsizetype branco = digitador.indexOf(QLatin1Char(' '));
    t("NOMEDIGITADOR", branco < 0 ? QString() : digitador.left(branco));
    t("CARGODIGITADOR", TUsuarioLogado::CargoZuzAdadi);
    t("ASSINAFIRMA", p_Assinaturas.EscreventeFirma);
    t("CARGOFIRMA", p_Assinaturas.CargoEscreventeFirma);
}

void PreencheSeloDocumento(TDocumentoWord& p_Documento, const QString& p_Selo)
{
    // The trimmed seal serves for the empty test, the length and the address, while the printed
    // texts take p_Selo as it came. An empty seal returns with the seal and QR markers untouched.
    const QString selo = Apara(p_Selo);
    if (selo.isEmpty())
        return;
    SubstituiTextoWord(p_Documento, QStringLiteral("NUMERO_SELO"), p_Selo, QStringLiteral("TEXTO"), QString(), false,
                       false);
    // A seal of up to 11 characters is announced as "Selo de Autenticidade: ", one of 12 or more
    // as "Selo Digital: ".
    SubstituiTextoWord(p_Documento, QStringLiteral("SELO"),
                       (selo.size() < 12 ? QStringLiteral("Selo de Autenticidade: ") : QStringLiteral("Selo Digital: ")) +
                           p_Selo,
                       QStringLiteral("TEXTO"), QString(), false, false);
    // The three images carry the same address and differ only in the size passed, so a model picks
    // the size by the marker it contains.
    const QString endereco = TCartorio::EnderecoConsultaSelo + selo;
    SubstituiImagemWord(p_Documento, QStringLiteral("QRCODE1"), GeraImagemQRCodeImpressao(endereco, 1));
    SubstituiImagemWord(p_Documento, QStringLiteral("QRCODE1_5"), GeraImagemQRCodeImpressao(endereco, 1.5));
    SubstituiImagemWord(p_Documento, QStringLiteral("QRCODE2"), GeraImagemQRCodeImpressao(endereco, 2));
}

QString EntregaDocumentoWord(TDocumentoWord& p_Documento, const QString& p_Modelo, int p_Codigo)
{
    const QString pasta = PastaPrograma() + QStringLiteral("TEMP/WORD/");
    QDir().mkpath(pasta);
    // Model OBITO.docx with code 42 gives "OBITO_42_" and a time stamp to the millisecond, so
    // printing the same entry again makes a new file and does not collide with one still open in
    // the editor.
    const QString arquivo = pasta + QFileInfo(p_Modelo).completeBaseName() + QLatin1Char('_') +
                            QString::number(p_Codigo) + QLatin1Char('_') +
                            QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz")) +
                            QStringLiteral(".docx");
    QString erro;
    // Without a saved file there is nothing to open, so the caller gets an empty path.
    if (!p_Documento.Grava(arquivo, &erro)) {
        ExibeMensagem(0, erro, MSG_ERRO);
        return QString();
    }
    // A failure to open is only shown: the file is already saved, so its path is still returned.
    if (!AbridorDocumento()->Abre(arquivo, &erro))
        ExibeMensagem(0, erro, MSG_ERRO);
    return arquivo;
}
