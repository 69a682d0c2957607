// The frame of the SIRC movement files: the document, the head of every
// record, the annotation blocks, the value formats and the name rules, read
// back with the test's own reader against the element tables below.
#include "core/data/DataSetMemoria.h"
#include "sirc/movimento/DocumentoMovimentoSIRC.h"
#include "sirc/movimento/MontagemSIRC.h"
#include "sirc/movimento/RegistrosSIRC.h"
#include "sirc/movimento/TextoSIRC.h"
#include "tests/documents/LeituraArquivos.h"
#include "tests/sirc/movimento/LeitorMovimentoSIRC.h"

#include <QDate>
#include <QTemporaryDir>
#include <QTime>

#include <gtest/gtest.h>

namespace {

// The head of a record element, in order, with whether it is always there.
const struct {
    const char* nome;
    bool sempre;
} CABECALHO[] = {
    {"acervo", true},        {"anoRegistro", true},          {"codServentia", true},
    {"dataRegistro", true},  {"dataSentencaJudicial", false}, {"dvMatricula", true},
    {"folha", true},         {"justificativaAusenciaCamposObrigatorios", false},
    {"nomeJuizJudicial", false}, {"nomeJuizadoJudicial", false}, {"numeroLivro", true},
    {"numeroProcessoJudicial", false}, {"observacoes", true}, {"registroJudicial", true},
    {"termo", true},         {"tipoLivro", true},            {"tipoServico", true},
};

// Gives the twelve names flagged sempre, in table order. A record with neither court data nor a
// justification must start with exactly this list.
QStringList CabecalhoSempre()
{
    QStringList r;
    for (const auto& e : CABECALHO)
        if (e.sempre)
            r << QString::fromLatin1(e.nome);
    return r;
}
// Gives all seventeen names in table order, for a record whose court data and justification are
// filled in.
QStringList CabecalhoCompleto()
{
    QStringList r;
    for (const auto& e : CABECALHO)
        r << QString::fromLatin1(e.nome);
    return r;
}

// Thirty-two digits that the head tests expect to be cut as 110239 01 55 1998 1 00012 034 0000087
// 91. The 55 becomes tipoServico, the next single 1 tipoLivro, then come book 12, page 34, term 87
// and check digits 91.
const QString MATRICULA = QStringLiteral("11023901551998100012034000008791");

TDateTime Data(int a, int m, int d)
{
    return TDateTime::DeData(QDate(a, m, d));
}

// A head that fills without error unless a test alters it. Its values differ on purpose from the
// digits of MATRICULA: the CNS is 012345 against 110239 and the year 2019 against 1998, so a test
// can tell which source an element was taken from. The blanks around the acervo and the zero
// before the CNS must both disappear in the file.
TCabecalhoSIRC Cabecalho(const QString& p_Matricula = MATRICULA)
{
    TCabecalhoSIRC c;
    c.Acervo = QStringLiteral(" 1 ");
    c.CNS = QStringLiteral("012345");
    c.Matricula = p_Matricula;
    c.DataRegistro = Data(2019, 3, 15);
    return c;
}

// The XSD of the frame: the root of births, the head and the annotation
// blocks (the birth's own elements between them are not its business),
// every value a text.
const char* ESQUEMA = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:complexType name="averbacao"><xs:sequence>
    <xs:element name="dataAverbacao" type="xs:string"/><xs:element name="motivoAverbacao" type="xs:string"/>
    <xs:element name="dataMotivoAverbacao" type="xs:string"/><xs:element name="processoJudicial" type="xs:string"/>
    <xs:element name="dataSentencaJudicial" type="xs:string" minOccurs="0"/>
    <xs:element name="dadosComplementares" type="xs:string"/></xs:sequence></xs:complexType>
  <xs:complexType name="anotacao"><xs:sequence>
    <xs:element name="dataAnotacao" type="xs:string"/><xs:element name="motivoAnotacao" type="xs:string"/>
    <xs:element name="matricula" type="xs:string"/><xs:element name="dadosComplementares" type="xs:string"/>
  </xs:sequence></xs:complexType>
  <xs:complexType name="retificacao"><xs:sequence>
    <xs:element name="dataRetificacao" type="xs:string"/><xs:element name="processoJudicial" type="xs:string"/>
    <xs:element name="dataSentencaJudicial" type="xs:string" minOccurs="0"/>
    <xs:element name="dadosComplementares" type="xs:string"/></xs:sequence></xs:complexType>
  <xs:complexType name="registro"><xs:sequence>
    <xs:element name="acervo" type="xs:string"/><xs:element name="anoRegistro" type="xs:string"/>
    <xs:element name="codServentia" type="xs:string"/><xs:element name="dataRegistro" type="xs:string"/>
    <xs:element name="dataSentencaJudicial" type="xs:string" minOccurs="0"/>
    <xs:element name="dvMatricula" type="xs:string"/><xs:element name="folha" type="xs:string"/>
    <xs:element name="justificativaAusenciaCamposObrigatorios" type="xs:string" minOccurs="0"/>
    <xs:sequence minOccurs="0"><xs:element name="nomeJuizJudicial" type="xs:string"/>
      <xs:element name="nomeJuizadoJudicial" type="xs:string"/></xs:sequence>
    <xs:element name="numeroLivro" type="xs:string"/>
    <xs:element name="numeroProcessoJudicial" type="xs:string" minOccurs="0"/>
    <xs:element name="observacoes" type="xs:string"/><xs:element name="registroJudicial" type="xs:boolean"/>
    <xs:element name="termo" type="xs:string"/><xs:element name="tipoLivro" type="xs:string"/>
    <xs:element name="tipoServico" type="xs:string"/>
    <xs:any processContents="lax" minOccurs="0" maxOccurs="unbounded"/>
  </xs:sequence></xs:complexType>
  <xs:element name="averbacoesNascimento" type="averbacao"/>
  <xs:element name="anotacoesNascimento" type="anotacao"/>
  <xs:element name="retificacoesNascimento" type="retificacao"/>
  <xs:element name="movimentoNascimentoTO"><xs:complexType><xs:sequence>
    <xs:element name="versaoLayoutNascimento" type="xs:string" fixed="3.1"/>
    <xs:choice minOccurs="0" maxOccurs="unbounded">
      <xs:element name="registroNascimentoInclusao" type="registro"/>
      <xs:element name="registroNascimentoAlteracao" type="registro"/></xs:choice>
  </xs:sequence></xs:complexType></xs:element>
</xs:schema>
)";

// Works for birth documents only, as ESQUEMA declares no other root. The annotation blocks are
// checked through the schema's global elements: the lax wildcard validates what has a declaration
// and lets the birth's own elements pass.
void ValidaComXsd(TDocumentoMovimentoSIRC& p_Doc)
{
    // Both files live in this directory, which is deleted when the function returns, so the
    // validation has to finish inside it.
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("movimento.xml"));
    // A failed ASSERT leaves only this helper; the calling test carries on after it.
    ASSERT_TRUE(p_Doc.Salva(arquivo));
    LeituraArquivos::ValidaComXmllint(arquivo, ESQUEMA, dir.filePath(QStringLiteral("movimento.xsd")));
}

// A candidate dataset as the procedures give it: a record row, then its
// annotation rows.
class TLinhas {
public:
    // The columns must be defined before CriaDataSet, and Linha looks them up by these same names,
    // so a renamed column has to change in both places.
    TLinhas()
    {
        using T = TTipoColuna;
        m_DS.DefineCampos({{"CODNASCIMENTO", T::Inteiro}, {"TIPOOPERACAO", T::Texto, 3}, {"DATAREGISTRO", T::Data},
                           {"AV_AVERBACAO", T::BlobTexto}, {"AV_TIPO_AVERB_ANOT", T::Texto, 1}, {"AV_MOTIVO", T::Texto, 2},
                           {"AV_DATA_MOTIVO", T::Data}, {"AV_PROCESSOJUDICIAL", T::Texto, 30},
                           {"AV_DATASENTENCAJUDICIAL", T::Data}, {"AV_MATRICULA_REF", T::Texto}});
        m_DS.CriaDataSet();
    }
    // Writes a REG row whose annotation columns hold empty texts and default dates.
    void Registro(int p_Chave, TDateTime p_Data) { Linha(p_Chave, "REG", p_Data, {}, {}, {}, {}, {}, {}, {}); }
    // Writes an AV row tied to its record by the same key. DATAREGISTRO then carries the
    // annotation's own date, which ends up in dataAverbacao, dataAnotacao or dataRetificacao. The
    // defaults stand for a motive date, process, sentence date and referred registry number that
    // were not given.
    void Averbacao(int p_Chave, TDateTime p_Data, const QString& p_Texto, const char* p_Tipo, const char* p_Motivo,
                   TDateTime p_DataMotivo = {}, const char* p_Processo = "", TDateTime p_Sentenca = {},
                   const char* p_MatriculaRef = "")
    {
        Linha(p_Chave, "AV", p_Data, p_Texto, QString::fromLatin1(p_Tipo), QString::fromLatin1(p_Motivo), p_DataMotivo,
              QString::fromLatin1(p_Processo), p_Sentenca, QString::fromLatin1(p_MatriculaRef));
    }
    TDataSetMemoria& DataSet() { return m_DS; }
    // Hands over the dataset with the names of its key and date columns. The collector moves the
    // cursor of this same dataset, so the row it stands on at the call matters.
    TLinhasCandidatoSIRC Candidatos() { return {m_DS, QStringLiteral("CODNASCIMENTO"), QStringLiteral("DATAREGISTRO")}; }

private:
    // Appends one row and stores it with Grava. Each of the ten columns is set every time, so
    // nothing depends on what a new row holds by itself.
    void Linha(int p_Chave, const char* p_Op, TDateTime p_Data, const QString& p_Texto, const QString& p_Tipo,
               const QString& p_Motivo, TDateTime p_DataMotivo, const QString& p_Processo, TDateTime p_Sentenca,
               const QString& p_MatriculaRef)
    {
        m_DS.Adiciona();
        m_DS.CampoPorNome("CODNASCIMENTO").DefineValor(p_Chave);
        m_DS.CampoPorNome("TIPOOPERACAO").DefineValor(QString::fromLatin1(p_Op));
        m_DS.CampoPorNome("DATAREGISTRO").DefineDataHora(p_Data);
        m_DS.CampoPorNome("AV_AVERBACAO").DefineValor(p_Texto);
        m_DS.CampoPorNome("AV_TIPO_AVERB_ANOT").DefineValor(p_Tipo);
        m_DS.CampoPorNome("AV_MOTIVO").DefineValor(p_Motivo);
        m_DS.CampoPorNome("AV_DATA_MOTIVO").DefineDataHora(p_DataMotivo);
        m_DS.CampoPorNome("AV_PROCESSOJUDICIAL").DefineValor(p_Processo);
        m_DS.CampoPorNome("AV_DATASENTENCAJUDICIAL").DefineDataHora(p_Sentenca);
        m_DS.CampoPorNome("AV_MATRICULA_REF").DefineValor(p_MatriculaRef);
        m_DS.Grava();
    }
    TDataSetMemoria m_DS;
};

}  // namespace

TEST(MovimentoSIRC, AnEmptyListGivesTheRootAndItsLayoutVersionOnly)
{
    const struct {
        TTipoMovimentoSIRC tipo;
        const char *raiz, *versao, *valor;
    } casos[] = {
        {TTipoMovimentoSIRC::Nascimento, "movimentoNascimentoTO", "versaoLayoutNascimento", "3.1"},
        {TTipoMovimentoSIRC::Obito, "movimentoObitoTO", "versaoLayoutObito", "3.0"},
        {TTipoMovimentoSIRC::Casamento, "movimentoCasamentoTO", "versaoLayoutCasamento", "3.0"},
    };
    // Each kind has its own list class and write method, hence the branches. The lists are
    // temporaries without records, so anything in the output besides the root and its version
    // would show up as an extra child.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.raiz);
        TDocumentoMovimentoSIRC doc(c.tipo);
        if (c.tipo == TTipoMovimentoSIRC::Nascimento)
            TSIRC_RC_NASCIMENTOList().GravaRegistros_Nascimento_XML(doc, QStringLiteral("I"));
        else if (c.tipo == TTipoMovimentoSIRC::Obito)
            TSIRC_RC_OBITOList().GravaRegistros_Obito_XML(doc, QStringLiteral("I"));
        else
            TSIRC_RC_CASAMENTOList().GravaRegistros_Casamento_XML(doc, QStringLiteral("I"));
        const QByteArray bytes = doc.Conteudo();
        // Checked on the raw bytes because the parser would also accept other spellings of the
        // declaration, such as single quotes.
        EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << bytes.left(60).toStdString();
        const TNoXml raiz = LeMovimentoSIRC(bytes);
        EXPECT_EQ(raiz.nome, QString::fromLatin1(c.raiz));
        // Comparing the whole list of names also proves that the version is the only child.
        EXPECT_EQ(raiz.NomesFilhos(), QStringList{QString::fromLatin1(c.versao)});
        EXPECT_EQ(raiz.Texto(QString::fromLatin1(c.versao)), QString::fromLatin1(c.valor));
    }
    // No list is written to this document at all: the schema still demands the version element
    // with 3.1, so the document must supply it by itself.
    TDocumentoMovimentoSIRC doc(TTipoMovimentoSIRC::Nascimento);
    ValidaComXsd(doc);
}

TEST(MovimentoSIRC, TheOperationNamesTheRecordElementAndChangesNothingElse)
{
    const struct {
        const char* operacao;
        // Only A gives Alteracao; I, an unknown letter and an empty operation all fall back to
        // Inclusao.
        const char* fim;
    } operacoes[] = {{"A", "Alteracao"}, {"I", "Inclusao"}, {"X", "Inclusao"}, {"", "Inclusao"}};
    for (const auto& op : operacoes) {
        SCOPED_TRACE(op.operacao);
        const QString operacao = QString::fromLatin1(op.operacao);
        TSIRC_RC_NASCIMENTOList nasc;
        ASSERT_TRUE(PreencheCabecalhoSIRC(*nasc.New(), Cabecalho()));
        TSIRC_RC_OBITOList obito;
        ASSERT_TRUE(PreencheCabecalhoSIRC(*obito.New(), Cabecalho()));
        TSIRC_RC_CASAMENTOList casa;
        ASSERT_TRUE(PreencheCabecalhoSIRC(*casa.New(), Cabecalho()));
        TDocumentoMovimentoSIRC dn(TTipoMovimentoSIRC::Nascimento), dob(TTipoMovimentoSIRC::Obito),
            dc(TTipoMovimentoSIRC::Casamento);
        nasc.GravaRegistros_Nascimento_XML(dn, operacao);
        obito.GravaRegistros_Obito_XML(dob, operacao);
        casa.GravaRegistros_Casamento_XML(dc, operacao);
        const TNoXml n = LeMovimentoSIRC(dn.Conteudo()), o = LeMovimentoSIRC(dob.Conteudo()),
                     c = LeMovimentoSIRC(dc.Conteudo());
        const QString fim = QString::fromLatin1(op.fim);
        // Two children are the layout version at index 0 and the single record at index 1. The
        // ASSERT protects the unchecked index that follows, while the other two trees use at(),
        // which throws when the record is not there.
        ASSERT_EQ(n.filhos.size(), 2u);
        EXPECT_EQ(n.filhos[1].nome, QStringLiteral("registroNascimento") + fim);
        EXPECT_EQ(o.filhos.at(1).nome, QStringLiteral("registroObito") + fim);
        EXPECT_EQ(c.filhos.at(1).nome, QStringLiteral("registroCasamento") + fim);
        // Only the first twelve names are compared, since the elements of each kind's own body
        // come after the head.
        for (const TNoXml* r : {&n.filhos[1], &o.filhos.at(1), &c.filhos.at(1)})
            EXPECT_EQ(r->NomesFilhos().mid(0, CabecalhoSempre().size()), CabecalhoSempre());
        // The schema knows births only, and this run covers its registroNascimentoAlteracao
        // branch; the Inclusao branch is validated by other tests.
        if (operacao == QStringLiteral("A"))
            ValidaComXsd(dn);
    }
}

TEST(MovimentoSIRC, TheHeadIsCutFromTheRegistryNumberWithoutLeadingZeros)
{
    TSIRC_RC_NASCIMENTOList lista;
    ASSERT_TRUE(PreencheCabecalhoSIRC(*lista.New(), Cabecalho()));
    TDocumentoMovimentoSIRC doc(TTipoMovimentoSIRC::Nascimento);
    lista.GravaRegistros_Nascimento_XML(doc, QStringLiteral("I"));
    // Copies the record. A reference would dangle, because at() returns one into a tree that is
    // destroyed at the end of this statement.
    const TNoXml r = LeMovimentoSIRC(doc.Conteudo()).filhos.at(1);
    // Each value shows its source. The year comes from the record date, not from the 1998 inside
    // the registry number, and codServentia from the CNS, 012345 losing its zero. From the
    // registry number, 00012 becomes 12, 034 becomes 34 and 0000087 becomes 87. An absent remark
    // still gives an empty element, and a false flag is written out as well.
    const char* const esperado[][2] = {
        {"acervo", "1"},           {"anoRegistro", "2019"},  {"codServentia", "12345"},
        {"dataRegistro", "2019-03-15T00:00:00-04:00"},       {"dvMatricula", "91"},
        {"folha", "34"},           {"numeroLivro", "12"},    {"observacoes", ""},
        {"registroJudicial", "false"}, {"termo", "87"},       {"tipoLivro", "1"},
        {"tipoServico", "55"},
    };
    // At least, not exactly, twelve: the rest of the birth follows the head. It must stop here, or
    // the loop would index past the end.
    ASSERT_GE(r.filhos.size(), std::size(esperado));
    for (size_t i = 0; i < std::size(esperado); ++i) {
        SCOPED_TRACE(esperado[i][0]);
        EXPECT_EQ(r.filhos[i].nome, QString::fromLatin1(esperado[i][0]));
        EXPECT_EQ(r.filhos[i].texto, QString::fromLatin1(esperado[i][1]));
    }
}

TEST(MovimentoSIRC, TheConditionalHeadElementsComeInTheirPlacesWhenTheirValuesAreThere)
{
    TSIRC_RC_NASCIMENTOList lista;
    TCabecalhoSIRC c = Cabecalho();
    c.NomeJuiz = QStringLiteral("  JOÃO DA JUSTIÇA ");
    c.NomeJuizado = QStringLiteral(" 1ª VARA DE FAMÍLIA ");
    // Thirty digits among punctuation: 7+2+4+1+2+4+4+2+2+2.
    c.NumeroProcesso = QStringLiteral("0001234-56.2019.8.26.0100.9999-88.77.66");
    c.DataSentenca = Data(2019, 2, 1);
    c.RegistroJudicial = true;
    // With 3899 X and two blanks, the cut at 3,900 keeps one blank, which the trim then removes.
    // Trimming before the cut would leave that blank at the end, so the order of the two steps is
    // visible in the result.
    c.Observacoes = QString(3899, QLatin1Char('X')) + QStringLiteral("  Y-cortado");
    TSIRC_RC_NASCIMENTO* r = lista.New();
    ASSERT_TRUE(PreencheCabecalhoSIRC(*r, c));
    // This flag belongs to the record and not to TCabecalhoSIRC, so it is set apart from the rest
    // of the head; it brings in the justification element.
    r->JUSTIFICARIGNORADO = true;
    TDocumentoMovimentoSIRC doc(TTipoMovimentoSIRC::Nascimento);
    lista.GravaRegistros_Nascimento_XML(doc, QStringLiteral("I"));
    const TNoXml x = LeMovimentoSIRC(doc.Conteudo()).filhos.at(1);
    EXPECT_EQ(x.NomesFilhos().mid(0, CabecalhoCompleto().size()), CabecalhoCompleto());
    EXPECT_EQ(x.Texto("dataSentencaJudicial"), QStringLiteral("2019-02-01T00:00:00-04:00"));
    EXPECT_EQ(x.Texto("justificativaAusenciaCamposObrigatorios"), QStringLiteral("NÃO INFORMADO OU NÃO APRESENTADO"));
    EXPECT_EQ(x.Texto("nomeJuizJudicial"), QStringLiteral("JOÃO DA JUSTIÇA"));
    EXPECT_EQ(x.Texto("nomeJuizadoJudicial"), QStringLiteral("1ª VARA DE FAMÍLIA"));
    // Stripping the punctuation leaves exactly thirty digits, so left(30) takes nothing away here.
    // The process number of an annotation is treated differently and keeps its dots and dashes.
    EXPECT_EQ(x.Texto("numeroProcessoJudicial"), QStringLiteral("000123456201982601009999887766").left(30));
    EXPECT_EQ(x.Texto("registroJudicial"), QStringLiteral("true"));
    // Cut at 3,900 characters, then trimmed.
    EXPECT_EQ(x.Texto("observacoes"), QString(3899, QLatin1Char('X')));
    ValidaComXsd(doc);
}

TEST(MovimentoSIRC, AnnotationsFollowTheirRecordAndARegistryNumberThatCannotBeCutLeavesOnlyItsRecordOut)
{
    // Record 1 has one annotation of each known type and one of the unknown type X, record 2 will
    // be refused, and record 3 carries the text that is hard to escape. Having a good record after
    // the refused one shows that the run goes on.
    TLinhas l;
    l.Registro(1, Data(2019, 3, 15));
    l.Averbacao(1, Data(2019, 4, 2), QStringLiteral("Averbado o CPF."), "V", "06");
    l.Averbacao(1, Data(2019, 4, 3), QStringLiteral("Casou-se."), "N", "77", {}, "", {},
                " 11023901552019200012034000008700 ");
    l.Averbacao(1, Data(2019, 4, 4), QStringLiteral("Retificado o nome."), "R", "06", Data(2019, 4, 1),
                " 0001/2019 ", Data(2019, 4, 1));
    l.Averbacao(1, Data(2019, 4, 5), QStringLiteral("Tipo que não existe."), "X", "06");
    l.Registro(2, Data(2019, 3, 16));
    l.Averbacao(2, Data(2019, 4, 6), QStringLiteral("Da recusada."), "V", "01");
    l.Registro(3, Data(2019, 3, 17));
    // Holds what a writer has to treat specially: the markup characters, the sequence ]]> that may
    // not stand raw in XML text, a control character that XML 1.0 does not allow, accented letters
    // and a CRLF line end.
    const QString memo = QStringLiteral("Menor < maior & \"aspas\" ]]> fim") + QChar(0x07) + QStringLiteral(" AÇÃO\r\nlinha 2");
    l.Averbacao(3, Data(2019, 4, 7), memo, "V", "12", Data(2019, 3, 30), "123-4.5", Data(2019, 3, 29));

    // Indexed by key minus one: key 2 gets only 31 digits and is the one that cannot be cut.
    const QString matriculas[] = {MATRICULA, MATRICULA.left(31), MATRICULA};
    TSIRC_RC_NASCIMENTOList lista;
    std::vector<TRecusaSIRC> recusas;
    TDataSetMemoria& ds = l.DataSet();
    ds.Primeiro();
    while (!ds.Fim()) {
        // Annotation rows reached by this loop are passed over; they are gathered by the call made
        // for their record.
        if (ds.CampoPorNome("TIPOOPERACAO").ComoTexto() == QStringLiteral("REG")) {
            const int chave = ds.CampoPorNome("CODNASCIMENTO").ComoInteiro();
            AdicionaCabecalhoNascimentoSIRC(lista, l.Candidatos(), Cabecalho(matriculas[chave - 1]),
                                            {QStringLiteral("MARIA %1").arg(chave), "12", "34", "87"}, recusas);
        }
        // The call has to leave the cursor no further than the record's last annotation. If it
        // already stood on the next REG row, this step would jump over that record, and key 2
        // would never be reported.
        ds.Proximo();
    }
    ASSERT_EQ(lista.Count(), 2);
    ASSERT_EQ(recusas.size(), 1u);
    EXPECT_EQ(recusas[0].Chave, 2);
    // The closing quote in the last part matters: without it, a message with all 32 digits would
    // match too. With it, the number must be quoted at its 31 digits.
    for (const char* parte : {"MARIA 2", "Livro 12", "Folha 34", "Termo 87", "1102390155199810001203400000879\""})
        EXPECT_TRUE(recusas[0].Mensagem.contains(QString::fromUtf8(parte))) << recusas[0].Mensagem.toStdString();
    // Four, because the annotation of type X is collected too, although the record's last three
    // elements are the blocks of V, N and R.
    EXPECT_EQ(lista.GetItem(0)->AVERBACOESNASCIMENTO.Count(), 4);
    EXPECT_EQ(lista.GetItem(1)->AVERBACOESNASCIMENTO.Count(), 1);

    TDocumentoMovimentoSIRC doc(TTipoMovimentoSIRC::Nascimento);
    lista.GravaRegistros_Nascimento_XML(doc, QStringLiteral("I"));
    const QByteArray bytes = doc.Conteudo();
    const TNoXml raiz = LeMovimentoSIRC(bytes);
    // The version and the records of keys 1 and 3; the refused one leaves no element behind.
    ASSERT_EQ(raiz.filhos.size(), 3u);
    const TNoXml& r1 = raiz.filhos[1];
    const QStringList blocosR1{"averbacoesNascimento", "anotacoesNascimento", "retificacoesNascimento"};
    EXPECT_EQ(r1.NomesFilhos().mid(0, CabecalhoSempre().size()), CabecalhoSempre());
    // The blocks close the record.
    EXPECT_EQ(r1.NomesFilhos().mid(r1.NomesFilhos().size() - blocosR1.size()), blocosR1);
    struct TBloco {
        const char* nome;
        std::vector<std::pair<const char*, QString>> filhos;
    };
    // Traced from the rows of key 1: motive 06 gives ANOTACAO_CPF for V, and 77 gives OUTROS for
    // N. The V block has no dataSentencaJudicial because no sentence date was stored, while its
    // empty process is still written. The R block has no motive although 06 was stored. Blanks
    // around the process and the referred number are gone.
    const TBloco blocos[] = {
        {"averbacoesNascimento",
         {{"dataAverbacao", "2019-04-02T00:00:00-04:00"}, {"motivoAverbacao", "ANOTACAO_CPF"},
          // Without a motive date the annotation's own date stands.
          {"dataMotivoAverbacao", "2019-04-02T00:00:00-04:00"}, {"processoJudicial", ""},
          {"dadosComplementares", "Averbado o CPF."}}},
        {"anotacoesNascimento",
         {{"dataAnotacao", "2019-04-03T00:00:00-04:00"}, {"motivoAnotacao", "OUTROS"},
          {"matricula", "11023901552019200012034000008700"}, {"dadosComplementares", "Casou-se."}}},
        {"retificacoesNascimento",
         {{"dataRetificacao", "2019-04-04T00:00:00-04:00"}, {"processoJudicial", "0001/2019"},
          {"dataSentencaJudicial", "2019-04-01T00:00:00-04:00"}, {"dadosComplementares", "Retificado o nome."}}},
    };
    for (size_t i = 0; i < std::size(blocos); ++i) {
        SCOPED_TRACE(blocos[i].nome);
        // Counts from the end: with three blocks, i = 0 is the third element from last and i = 2
        // the last one.
        const TNoXml& b = r1.filhos.at(r1.filhos.size() - std::size(blocos) + i);
        EXPECT_EQ(b.nome, QString::fromLatin1(blocos[i].nome));
        // Equal sizes make a missing or extra element fail, and they keep the indexing below
        // within both lists.
        ASSERT_EQ(b.filhos.size(), blocos[i].filhos.size());
        for (size_t j = 0; j < b.filhos.size(); ++j) {
            EXPECT_EQ(b.filhos[j].nome, QString::fromLatin1(blocos[i].filhos[j].first));
            EXPECT_EQ(b.filhos[j].texto, blocos[i].filhos[j].second);
        }
    }
    // The memo as stored, the control character alone dropped.
    const TNoXml& a3 = raiz.filhos[2].filhos.back();
    // With a sentence date stored, its element takes the place before dadosComplementares that the
    // first record's V block leaves out.
    EXPECT_EQ(a3.NomesFilhos(), (QStringList{"dataAverbacao", "motivoAverbacao", "dataMotivoAverbacao", "processoJudicial",
                                             "dataSentencaJudicial", "dadosComplementares"}));
    EXPECT_EQ(a3.Texto("motivoAverbacao"), QStringLiteral("MUDANCA_PRENOME"));
    EXPECT_EQ(a3.Texto("dataMotivoAverbacao"), QStringLiteral("2019-03-30T00:00:00-04:00"));
    EXPECT_EQ(a3.Texto("processoJudicial"), QStringLiteral("123-4.5"));
    // The carriage return survives only because it is written as a character reference. An XML
    // parser turns a raw CRLF into a single line feed, so a plain one would come back without its
    // \r.
    EXPECT_EQ(a3.Texto("dadosComplementares"), QStringLiteral("Menor < maior & \"aspas\" ]]> fim AÇÃO\r\nlinha 2"));
    EXPECT_TRUE(bytes.contains("Menor &lt; maior &amp; ")) << bytes.toStdString();
    // Looks at the bytes themselves, as the parsed text cannot show how a character was escaped. Ç
    // and Ã are the UTF-8 pairs C3 87 and C3 83.
    EXPECT_TRUE(bytes.contains("]]&gt; fim A\xC3\x87\xC3\x83O&#13;\nlinha 2</dadosComplementares>")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains('\x07'));
    ValidaComXsd(doc);
}

// The same stored codes, 04 for V and 02 for N, go through all three kinds, so a difference in the
// result can only come from the tables chosen by the kind.
TEST(MovimentoSIRC, EachKindTakesTheMotiveKeysOfItsOwnTables)
{
    const struct {
        TTipoMovimentoSIRC tipo;
        const char* averbacao;  // SIRC key of the averbação motive 04
        const char* anotacao;   // SIRC key of the anotação motive 02
    } casos[] = {
        {TTipoMovimentoSIRC::Nascimento, "ALTERACAO_NOME_SEXO", "CASAMENTO"},
        {TTipoMovimentoSIRC::Obito, "OUTROS", "NASCIMENTO"},
        {TTipoMovimentoSIRC::Casamento, "DIVORCIO", "INTERDICAO"},
    };
    for (const auto& c : casos) {
        TLinhas l;
        l.Registro(1, Data(2020, 1, 1));
        l.Averbacao(1, Data(2020, 1, 2), QStringLiteral("a"), "V", "04");
        l.Averbacao(1, Data(2020, 1, 3), QStringLiteral("b"), "N", "02");
        l.Averbacao(1, Data(2020, 1, 4), QStringLiteral("c"), "R", "04");
        // Adding the rows left the cursor at the end of the dataset; the collector starts from the
        // record's REG row.
        l.DataSet().Primeiro();
        QStringList motivos;
        // A generic lambda, because the three list classes are separate types that share only
        // Count, GetItem and MOTIVO as used here.
        const auto junta = [&](const auto& p_Lista) {
            for (int i = 0; i < p_Lista.Count(); ++i)
                motivos << p_Lista.GetItem(i)->MOTIVO;
        };
        if (c.tipo == TTipoMovimentoSIRC::Nascimento) {
            TSIRC_RC_AVERBANASCList a;
            ColetaAverbacoesSIRC(l.Candidatos(), c.tipo, a);
            junta(a);
        } else if (c.tipo == TTipoMovimentoSIRC::Obito) {
            TSIRC_RC_AVERBAOBITOList a;
            ColetaAverbacoesSIRC(l.Candidatos(), c.tipo, a);
            junta(a);
        } else {
            TSIRC_RC_AVERBACASAList a;
            ColetaAverbacoesSIRC(l.Candidatos(), c.tipo, a);
            junta(a);
        }
        // A retificação carries no motive, whatever is stored.
        EXPECT_EQ(motivos, (QStringList{QString::fromLatin1(c.averbacao), QString::fromLatin1(c.anotacao), QString()}));
        // The only record's annotations reach to the last row, so collecting them has to run the
        // cursor off the end.
        EXPECT_TRUE(l.DataSet().Fim());
    }
}

TEST(MovimentoSIRC, AnOfficeCnsThatIsNoNumberStopsTheRunWithItsMessage)
{
    for (const char* cns : {"012345", " 12345 "}) {
        // Starts with a text so that the test sees a valid CNS clear the message.
        QString msg = QStringLiteral("x");
        EXPECT_TRUE(ValidaCNSSIRC(QString::fromLatin1(cns), msg)) << cns;
        EXPECT_TRUE(msg.isEmpty());
    }
    // Only digits count once the outer blanks are gone. -12345 is here because an ordinary integer
    // conversion would take it.
    for (const char* cns : {"", "  ", "12A45", "12.345", "-12345"}) {
        SCOPED_TRACE(cns);
        QString msg;
        EXPECT_FALSE(ValidaCNSSIRC(QString::fromLatin1(cns), msg));
        // The message repeats the CNS as it was given, even when that is nothing but blanks.
        EXPECT_TRUE(msg.startsWith(QStringLiteral("O CNS do cartório (\"") + QString::fromLatin1(cns) + "\")"))
            << msg.toStdString();
        TSIRC_RC_NASCIMENTO r;
        TCabecalhoSIRC c = Cabecalho();
        // The registry number is good, so the refusal of the head can come only from the CNS.
        c.CNS = QString::fromLatin1(cns);
        EXPECT_FALSE(PreencheCabecalhoSIRC(r, c));
    }
}

TEST(MovimentoSIRC, ARegistryNumberIsCutOnlyWhenItHoldsThirtyTwoDigits)
{
    // One digit short, empty, one digit too many, a letter in the last place, and 32 digits with
    // blanks between the groups. Inner blanks are not removed, so the last one fails too.
    for (const QString& m : {MATRICULA.left(31), QString(), MATRICULA + "1", MATRICULA.left(31) + "X",
                             QStringLiteral("110239 01 55 1998 1 00012 034 0000087 91")}) {
        SCOPED_TRACE(m.toStdString());
        TSIRC_RC_NASCIMENTO r;
        // A value set beforehand shows that a refused head leaves ACERVO as it was; the head would
        // have put 1 there.
        r.ACERVO = QStringLiteral("antes");
        EXPECT_FALSE(PreencheCabecalhoSIRC(r, Cabecalho(m)));
        EXPECT_EQ(r.ACERVO, QStringLiteral("antes"));
    }
    TSIRC_RC_NASCIMENTO r;
    // Outer blanks are trimmed before the length is judged, so these 34 characters pass.
    EXPECT_TRUE(PreencheCabecalhoSIRC(r, Cabecalho(QStringLiteral(" ") + MATRICULA + " ")));
    EXPECT_EQ(r.TERMO, QStringLiteral("87"));
}

TEST(TextoSIRC, NamesAreCleanedOfPunctuationAndDoubledBlanks)
{
    // The characters are deleted, not replaced by a blank, so JOSÉ-MARIA becomes one word, while
    // the apostrophe stays. In the ANA case, deleting the dot leaves six blanks that shrink to
    // one; shrinking first would have left two.
    const char* const casos[][2] = {
        {"  MARIA  DA (SILVA)  ", "MARIA DA SILVA"},
        {"JOSÉ-MARIA D'ÁVILA", "JOSÉMARIA D'ÁVILA"},
        {"A;B!C#D(E)F*G-H.I/J=K?L@M[N]O", "ABCDEFGHIJKLMNO"},
        {"ANA   .   LUZ", "ANA LUZ"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LimpaTextoSIRC(QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
}

TEST(TextoSIRC, APlaceholderNameIsFoundByItsWordsOrByARunOfThree)
{
    // True marks a placeholder. ANNNA repeats one letter three times and ABC runs through three
    // successive ones. Lower case and accents do not hide a hit, as recém nascido shows, and a
    // single letter is enough. An empty or blank name does not count as a placeholder.
    const struct {
        const char* nome;
        bool especial;
    } casos[] = {
        {"FULANO DE TAL", true},     {"JOSÉ PAIVA", true},         {"maria da silva", false},
        {"MARIA DA SILVA", false},   {"", false},                  {"   ", false},
        {"recém nascido", true},     {"FILHO DE MÃE SOLTEIRA", true}, {"ANNNA", true},
        {"ABC COSTA", true},         {"LUIZ 123", true},           {"CARLOS ANDRADE", false},
        {"NÃO CONSTA", true},        {"JUÍZA", true},              {"Ñ", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(VerificaNomeEspecial(QString::fromUtf8(c.nome)), c.especial) << c.nome;
}

TEST(TextoSIRC, ValuesAreWrittenInTheFilesOwnForms)
{
    // The offset stays -04:00 for each date in these tests, from 1899 to 2019 and in February as
    // in March, so it does not follow summer time.
    EXPECT_EQ(DataCompletaSIRC(Data(2019, 3, 15)), QStringLiteral("2019-03-15T00:00:00-04:00"));
    EXPECT_EQ(DataCompletaInformadaSIRC(TDateTime()), QString());
    // Only an unset date gives an empty text; one as old as 1899 still counts as filled in.
    EXPECT_EQ(DataCompletaInformadaSIRC(Data(1899, 12, 31)), QStringLiteral("1899-12-31T00:00:00-04:00"));
    EXPECT_EQ(DataCurtaSIRC(Data(2019, 3, 15)), QStringLiteral("15/03/2019"));
    EXPECT_EQ(DataCurtaSIRC(TDateTime()), QString());
    // The seconds are dropped, not rounded: 07:05:59 stays 07:05.
    EXPECT_EQ(HoraSIRC(TDateTime::DeHora(QTime(7, 5, 59))), QStringLiteral("07:05"));
    EXPECT_EQ(LogicoSIRC(true), QStringLiteral("true"));
    EXPECT_EQ(SexoSIRC(QStringLiteral("F")), QStringLiteral("FEMININO"));
    // Everything tried here other than F, even an empty value, becomes MASCULINO, so a missing sex
    // cannot be told apart in the result.
    for (const char* s : {"M", "I", ""})
        EXPECT_EQ(SexoSIRC(QString::fromLatin1(s)), QStringLiteral("MASCULINO"));
    // The code is a text, as a number would lose the leading zero of 076.
    EXPECT_EQ(PaisSIRC(QStringLiteral("BRASILEIRA")), QStringLiteral("076"));
    EXPECT_EQ(PaisSIRC(QString()), QString());
    // An unknown country gives the same empty text as none at all.
    EXPECT_EQ(PaisSIRC(QStringLiteral("TERRA DO NUNCA")), QString());
    // The seventh digit is dropped, so 3550308 becomes 355030, but 9800000 gives an empty text and
    // not 980000.
    EXPECT_EQ(MunicipioSIRC(QStringLiteral("3550308")), QStringLiteral("355030"));
    EXPECT_EQ(MunicipioSIRC(QStringLiteral("9800000")), QString());
    EXPECT_EQ(UFSIRC(QStringLiteral("SP")), QStringLiteral("35"));
    // Trimmed first, then looked up: 90 is translated to 01, whereas SSP passes through unchanged.
    EXPECT_EQ(OrgaoEmissorSIRC(QStringLiteral(" 90 ")), QStringLiteral("01"));
    EXPECT_EQ(OrgaoEmissorSIRC(QStringLiteral(" SSP ")), QStringLiteral("SSP"));
}
