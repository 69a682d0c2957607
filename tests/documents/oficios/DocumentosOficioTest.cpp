// The letter and its envelopes, filled from test models on a real database
// and LibreOffice headless: what the stored Word 97 file holds once read
// back, what was handed to the viewer, and what a failure leaves.
#include "core/state/UsuarioLogado.h"
#include "documents/oficios/Oficio_RelCTR.h"
#include "documents/word/AbridorDocumento.h"
#include "documents/word/DocumentoWord.h"
#include "documents/word/LibreOffice.h"
#include "documents/word/ObjetoWord.h"
#include "shell/empresa/InfoEmpresa.h"
#include "tests/documents/AbridorGravador.h"
#include "tests/documents/DocxTeste.h"
#include "tests/documents/oficios/OficiosTeste.h"
#include "tests/registers/ComBancoRegistros.h"
#include "tests/users/ImprimeTexto.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace OficiosTeste;

namespace {

// Each variable in several of its marker forms, one paragraph each.
QString Corpo(const QStringList& p_Variaveis)
{
    // NOME gives "NOME=[#NOME#] <NOME> +NOME+". The part before the bracket is not a marker and
    // survives the replacement, which lets a test find the line. The # form takes the value as it
    // is, < > capitalises each word and + + puts it in upper case.
    QString corpo;
    for (const QString& v : p_Variaveis)
        corpo += DocxTeste::Paragrafo({v + QStringLiteral("=[#") + v + QStringLiteral("#]"),
                                       QStringLiteral(" <") + v + QStringLiteral(">"),
                                       QStringLiteral(" +") + v + QStringLiteral("+")});
    return corpo;
}

// Drives the letter's model. A variable added here also needs its line in the test's expected
// list; otherwise only the check for a leftover # would cover it.
const QStringList VariaveisOficio = {
    QStringLiteral("CIDADE_DEST"), QStringLiteral("UF_DEST"), QStringLiteral("ASSUNTO"), QStringLiteral("TIPO_REG"),
    QStringLiteral("NOME"), QStringLiteral("OFÍCIO_CART"), QStringLiteral("DESTINATÁRIO"), QStringLiteral("NOMEPESSOA"),
    QStringLiteral("CARGOPESSOA"), QStringLiteral("OFÍCIO_TERC"), QStringLiteral("ENDEREÇO_DESTINATÁRIO"),
    QStringLiteral("CIDADEUF_CART"), QStringLiteral("DATA_ATUAL"), QStringLiteral("DATA_OFÍCIO"),
    QStringLiteral("ESCREVENTE"), QStringLiteral("CARGOESCREVENTE"), QStringLiteral("INICIAIS"),
    QStringLiteral("NOMEDIGITADOR")};

// One list serves both envelope models, so CONTEÚDO also appears in the one that does not fill it.
const QStringList VariaveisEnvelope = {
    QStringLiteral("RUA_BAIRRO_DEST"), QStringLiteral("CEP_DEST"),     QStringLiteral("CIDADE_DEST"),
    QStringLiteral("UF_DEST"),         QStringLiteral("CONTEÚDO"),     QStringLiteral("DESTINATÁRIO"),
    QStringLiteral("NOMEPESSOA"),      QStringLiteral("CARGOPESSOA"),  QStringLiteral("NOMECARTÓRIO"),
    QStringLiteral("CIDADEUF_CART"),   QStringLiteral("ENDEREÇO_CART"), QStringLiteral("BAIRRO_CEP_CART"),
    QStringLiteral("BAIRRO_CART"),     QStringLiteral("CEP_CART"),     QStringLiteral("FONE_CART")};

class DocumentosOficioTest : public TTesteRegistros {
protected:
    void SetUp() override
    {
        // The base goes first: the test folder and the database used below come from it.
        TTesteRegistros::SetUp();
        // Skipping here leaves out the test body, but TearDown still runs, so it has to cope with
        // a fixture that was only partly set up.
        if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
            GTEST_SKIP() << "LibreOffice (soffice) não instalado";
        Gravador().Instala();
        // From here on, files meant for the viewer are only noted in m_Abridor.arquivos, and no
        // program is started.
        DefineAbridorDocumento(&m_Abridor);
        // A fixed day makes DATA_ATUAL predictable: 17/05/2024. The letter has its own date,
        // 10/05/2024, so the two variables cannot be confused.
        DefineHoje(QDate(2024, 5, 17));
        // The models, the stored letters and the temporary envelopes are all looked for below this
        // folder, which keeps the test inside its own directory.
        TInfoConexao::PastaSistema = Pasta();
        QDir().mkpath(Pasta() + QStringLiteral("MODELOS"));
        // City 1 may already be in the table, so the row is updated or inserted; the expected
        // CAMPO GRANDE and MS come from it.
        Sql(QStringLiteral("UPDATE OR INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (1, 'CAMPO GRANDE', 'MS', '5002704') "
                           "MATCHING (CODCIDADE)"));
        // Several office values carry blanks or lack punctuation on purpose: the documents must
        // show them trimmed, and the CEP 79800001 as 79800-001.
        TInfoEmpresa::NomeEmpresa = QStringLiteral(" CARTÓRIO DO 1º OFÍCIO ");
        TInfoEmpresa::Cidade = QStringLiteral(" DOURADOS ");
        TInfoEmpresa::Estado = QStringLiteral("MS");
        TInfoEmpresa::Endereco = QStringLiteral("AVENIDA MARCELINO PIRES");
        TInfoEmpresa::NumeroPredio = QStringLiteral(" 1500 ");
        TInfoEmpresa::Bairro = QStringLiteral("JARDIM CENTRAL");
        TInfoEmpresa::CEP = QStringLiteral("79800001");
        TInfoEmpresa::Telefone = QStringLiteral("34224567");
        TUsuarioLogado::Iniciais = QStringLiteral("MS");
        // The letter shows only the first word of this name, MARIA, as the typist.
        TUsuarioLogado::NomeCompleto = QStringLiteral("MARIA SOUZA LIMA");
    }
    void TearDown() override
    {
        TObjetoWord_DUXOR().FechaDocumento();
        // The opener is a member of this fixture and is about to be destroyed, so the global
        // pointer to it must be dropped first.
        DefineAbridorDocumento(nullptr);
        // One test cuts this limit to 1; left that way, conversions in the tests that follow would
        // time out.
        DefineTempoLimiteLibreOffice(120000);
        TInfoEmpresa::Limpa();
        TUsuarioLogado::Iniciais.clear();
        TUsuarioLogado::NomeCompleto.clear();
        TInfoConexao::PastaSistema.clear();
        VoltaRelogio();
        TTesteRegistros::TearDown();
    }
    QString Modelos() const { return Pasta() + QStringLiteral("MODELOS/"); }
    QString Guardado(int p_Oficio) const
    {
        // The letter's key is padded to seven digits: letter 12 is stored as OF_0000012.doc.
        return Pasta() + QStringLiteral("DOCUMENTOS/OFICIO/OF_%1.doc").arg(p_Oficio, 7, 10, QLatin1Char('0'));
    }
    // A sent letter with a contact and a record, from the given model.
    int Oficio(int p_Destinatario, int p_Modelo)
    {
        auto o = TOficio_EnvCTR::NovoRegistro();
        // -1 asks for a new key on saving; Salva leaves the real one in the object, and that is
        // the number returned to the test.
        o->ID_OFICIO_ENV = -1;
        o->DATA = D(10, 5, 2024);
        o->ASSUNTO = QStringLiteral("PEDIDO DE CERTIDÃO");
        o->CODESCREVENTE = 3;
        o->ID_OFICIO_RD = p_Destinatario;
        o->ID_MODELO_OFIC = p_Modelo;
        o->NOMECONTATO = QStringLiteral("DR. JOÃO PEREIRA");
        o->CARGOCONTATO = QStringLiteral("JUIZ DE DIREITO");
        // The record type is stored as a code, and the letter spells it out: N becomes Nascimento.
        o->TIPOREG = QStringLiteral("N");
        o->NOME = QStringLiteral(" ANA LIMA ");
        // EXPECT is used because an ASSERT can only return from a void function, and this one
        // returns the key.
        EXPECT_TRUE(Salva(*o));
        return o->ID_OFICIO_ENV;
    }
    // The body text of a Word file, read through LibreOffice as DOCX.
    QString TextoDoc(const QString& p_Doc)
    {
        // The stored letter is in the old binary format, so it is turned into a DOCX for
        // TDocumentoWord to read. The copy sits outside the letters' folder, where it cannot
        // disturb the checks made there, and is reused by the next call.
        const QString docx = Pasta() + QStringLiteral("lido.docx");
        QString erro;
        EXPECT_TRUE(ConverteComLibreOffice(p_Doc, QStringLiteral("docx"), docx, &erro)) << erro.toStdString();
        TDocumentoWord lido;
        EXPECT_TRUE(lido.Abre(docx, &erro)) << erro.toStdString();
        return lido.TextoCorpo();
    }
    // Envelopes are left as DOCX, so their text is read directly, without the conversion that
    // stored letters need.
    static QString TextoDocx(const QString& p_Docx)
    {
        TDocumentoWord lido;
        QString erro;
        EXPECT_TRUE(lido.Abre(p_Docx, &erro)) << erro.toStdString();
        return lido.TextoCorpo();
    }
    static QByteArray Resumo(const QString& p_Arquivo)
    {
        QFile f(p_Arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    // Joins what was recorded since the last Limpa. Comparing the result with an exact text
    // therefore also proves that no other message came up.
    QString Mensagens() const
    {
        QStringList t;
        for (const auto& m : Gravador().mensagens)
            t << m.texto;
        return t.join(QStringLiteral(" | "));
    }
    TAbridorGravador m_Abridor;
};

TEST_F(DocumentosOficioTest, OficioMontadoGuardadoEReabertoSemMudanca)
{
    DocxTeste::Grava(Modelos() + QStringLiteral("OFICIO_PADRAO.DOT"), Corpo(VariaveisOficio), {}, true);
    const int rd = Correspondente(QStringLiteral("JUÍZO DA 2ª VARA CÍVEL"));
    const int oficio = Oficio(rd, Modelo());
    const int recebido = Recebido(rd, QStringLiteral("R-77/2024"));
    // The pairing with the received letter has to be in the database before printing, since
    // OFÍCIO_TERC takes R-77/2024 from it.
    TModel::InicializaScript();
    ASSERT_TRUE(TOficio_RelCTR::GeraScriptPareamento(true, false, oficio, recebido, QStringLiteral("R-77/2024")));
    ASSERT_TRUE(TModel::GravaScriptNoBanco());

    // The clerk's name and post are printed from these arguments, not looked up from the code 3
    // saved in the letter.
    TOficio_EnvCTR::ImprimeOficioCartorio(oficio, QStringLiteral("JOSÉ ESCREVENTE"), QStringLiteral("Escrevente"));
    const QString guardado = Guardado(oficio);
    EXPECT_EQ(Mensagens(), QString());
    ASSERT_EQ(m_Abridor.arquivos, QStringList{guardado});
    {
        // The inner block closes the file before LibreOffice is asked to read it.
        QFile f(guardado);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.read(8), QByteArray::fromHex("d0cf11e0a1b11ae1")) << "um documento do Word 97";
    }
    const QString texto = TextoDoc(guardado);
    // Lines with three values check the three marker forms; the others stop after the first. For "
    // ANA LIMA " the blanks go and the forms give ANA LIMA, Ana Lima and ANA LIMA. The address
    // ends with the city capitalised by word, although CIDADE_DEST alone keeps the stored upper
    // case.
    const QStringList esperado = {
        QStringLiteral("CIDADE_DEST=[CAMPO GRANDE] Campo Grande CAMPO GRANDE"),
        QStringLiteral("UF_DEST=[MS] Ms MS"),
        QStringLiteral("ASSUNTO=[PEDIDO DE CERTIDÃO]"),
        QStringLiteral("TIPO_REG=[Nascimento]"),
        QStringLiteral("NOME=[ANA LIMA] Ana Lima ANA LIMA"),
        QStringLiteral("OFÍCIO_CART=[0001/2024]"),
        QStringLiteral("DESTINATÁRIO=[JUÍZO DA 2ª VARA CÍVEL]"),
        QStringLiteral("NOMEPESSOA=[DR. JOÃO PEREIRA]"),
        QStringLiteral("CARGOPESSOA=[JUIZ DE DIREITO]"),
        QStringLiteral("OFÍCIO_TERC=[R-77/2024]"),
        QStringLiteral("ENDEREÇO_DESTINATÁRIO=[RUA DAS FLORES, nº 120, SALA 3, CENTRO, Campo Grande/MS]"),
        QStringLiteral("CIDADEUF_CART=[Dourados-MS]"),
        QStringLiteral("DATA_ATUAL=[17/05/2024]"),
        QStringLiteral("DATA_OFÍCIO=[10/05/2024]"),
        QStringLiteral("ESCREVENTE=[JOSÉ ESCREVENTE]"),
        QStringLiteral("CARGOESCREVENTE=[Escrevente]"),
        QStringLiteral("INICIAIS=[MS]"),
        QStringLiteral("NOMEDIGITADOR=[MARIA] Maria MARIA"),
    };
    for (const QString& linha : esperado)
        EXPECT_TRUE(texto.contains(linha)) << linha.toStdString() << "\nem:\n" << texto.toStdString();
    // The # markers are the only source of this character in the model, so finding one means that
    // a variable was left unreplaced.
    EXPECT_FALSE(texto.contains(QLatin1Char('#'))) << texto.toStdString();

    // Stored, it is opened as it is, even with its model gone.
    const QByteArray antes = Resumo(guardado);
    // With the model gone, an attempt to build the letter again would raise a message instead of
    // quietly passing.
    QFile::remove(Modelos() + QStringLiteral("OFICIO_PADRAO.DOT"));
    m_Abridor.arquivos.clear();
    // The clerk arguments are empty on purpose: a rebuilt letter would lose those names, and its
    // hash would no longer match.
    TOficio_EnvCTR::ImprimeOficioCartorio(oficio, QString(), QString());
    EXPECT_EQ(m_Abridor.arquivos, QStringList{guardado});
    EXPECT_EQ(Resumo(guardado), antes);
    EXPECT_EQ(Mensagens(), QString());

    // Open in the word processor (its lock file beside it): not opened twice.
    QFile trava(Pasta() + QStringLiteral("DOCUMENTOS/OFICIO/.~lock.") + QFileInfo(guardado).fileName() + '#');
    ASSERT_TRUE(trava.open(QIODevice::WriteOnly));
    trava.close();
    m_Abridor.arquivos.clear();
    TOficio_EnvCTR::ImprimeOficioCartorio(oficio, QString(), QString());
    EXPECT_TRUE(m_Abridor.arquivos.isEmpty());
    EXPECT_EQ(Mensagens(), QStringLiteral("O arquivo ") + QFileInfo(guardado).fileName() + QStringLiteral(" já está aberto."));
}

TEST_F(DocumentosOficioTest, DestinatarioSemCidadeENomeSemEspaco)
{
    DocxTeste::Grava(Modelos() + QStringLiteral("OFICIO_PADRAO.DOT"), Corpo(VariaveisOficio), {}, true);
    // City code 999 has no row in CIDADE, so neither the city nor the state can be found for this
    // addressee.
    const int semCidade = Correspondente(QStringLiteral("ÓRGÃO SEM CIDADE"), 999);
    // A name without a blank has no first word to cut off, and the expected NOMEDIGITADOR is then
    // empty rather than the whole name.
    TUsuarioLogado::NomeCompleto = QStringLiteral("ADMINISTRADOR");
    const int oficio = Oficio(semCidade, Modelo());
    TOficio_EnvCTR::ImprimeOficioCartorio(oficio, QStringLiteral("JOSÉ"), QStringLiteral("Escrevente"));
    ASSERT_TRUE(QFile::exists(Guardado(oficio))) << Mensagens().toStdString();
    const QString texto = TextoDoc(Guardado(oficio));
    // The two kinds of absence differ: city and state keep their markers untouched in the
    // document, while the address is replaced by nothing, street included, because its city is
    // unknown.
    for (const char* linha : {"CIDADE_DEST=[#CIDADE_DEST#] <CIDADE_DEST> +CIDADE_DEST+", "UF_DEST=[#UF_DEST#]",
                              "ENDEREÇO_DESTINATÁRIO=[]", "NOMEDIGITADOR=[]", "DESTINATÁRIO=[ÓRGÃO SEM CIDADE]"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(linha))) << linha << "\nem:\n" << texto.toStdString();
}

TEST_F(DocumentosOficioTest, GeracaoQueFalhaNaoGuardaNada)
{
    const int rd = Correspondente(QStringLiteral("JUÍZO DA 2ª VARA CÍVEL"));
    const int oficio = Oficio(rd, Modelo());
    const QString pastaOficios = Pasta() + QStringLiteral("DOCUMENTOS/OFICIO/");

    // Without its model.
    TOficio_EnvCTR::ImprimeOficioCartorio(oficio, QStringLiteral("JOSÉ"), QStringLiteral("Escrevente"));
    EXPECT_TRUE(Mensagens().startsWith(QStringLiteral("Arquivo de Modelo não localizado:"))) << Mensagens().toStdString();
    EXPECT_FALSE(QFile::exists(Guardado(oficio)));

    // The conversion to Word 97 fails after every variable was replaced.
    DocxTeste::Grava(Modelos() + QStringLiteral("OFICIO_PADRAO.DOT"), Corpo(VariaveisOficio), {}, true);
    Gravador().Limpa();
    // A limit of 1, against the usual 120000, runs out before LibreOffice can finish, which makes
    // the failure happen at the last stage.
    DefineTempoLimiteLibreOffice(1);
    TOficio_EnvCTR::ImprimeOficioCartorio(oficio, QStringLiteral("JOSÉ"), QStringLiteral("Escrevente"));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Gravador().mensagens[0].flags & MSG_ERRO);
    // Hidden files count too, so neither a finished letter nor a temporary one may remain. This
    // matters because a stored file is opened as it is next time, and a partial one would be taken
    // for the letter.
    EXPECT_EQ(QDir(pastaOficios).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_TRUE(m_Abridor.arquivos.isEmpty());

    // A letter that does not exist.
    Gravador().Limpa();
    // The key lies well beyond the one letter saved here, so the lookup finds nothing and stops
    // before any model is needed.
    TOficio_EnvCTR::ImprimeOficioCartorio(oficio + 50, QString(), QString());
    EXPECT_EQ(Mensagens(), QStringLiteral("Ofício não localizado"));
}

TEST_F(DocumentosOficioTest, EnvelopesEmArquivoTemporario)
{
    DocxTeste::Grava(Modelos() + QStringLiteral("ENVELOPE_CARTORIO.DOT"), Corpo(VariaveisEnvelope), {}, true);
    DocxTeste::Grava(Modelos() + QStringLiteral("ENVELOPE_AR.DOT"), Corpo(VariaveisEnvelope), {}, true);
    const int oficio = Oficio(Correspondente(QStringLiteral("JUÍZO DA 2ª VARA CÍVEL")), Modelo());

    TOficio_EnvCTR::ImprimeEnvelopeCartorio(oficio);
    ASSERT_EQ(m_Abridor.arquivos.size(), 1) << Mensagens().toStdString();
    const QString envelope = m_Abridor.arquivos[0];
    EXPECT_TRUE(envelope.startsWith(Pasta() + QStringLiteral("TEMP/"))) << envelope.toStdString();
    // Unlike letters, envelopes are not kept: the store folder is not even created, and each
    // printing builds a temporary file.
    EXPECT_FALSE(QDir(Pasta() + QStringLiteral("DOCUMENTOS")).exists());
    const QString texto = TextoDocx(envelope);
    // CONTEÚDO keeps its marker because this envelope receives no declaration. RUA_BAIRRO_DEST
    // stops at the district, without the city and state that close the letter's address, since the
    // envelope has separate variables for them. The office's own address is capitalised by word
    // and joined to its trimmed number.
    const QStringList esperado = {
        QStringLiteral("RUA_BAIRRO_DEST=[RUA DAS FLORES, nº 120, SALA 3, CENTRO]"),
        QStringLiteral("CEP_DEST=[79800-000]"),
        QStringLiteral("CIDADE_DEST=[CAMPO GRANDE]"),
        QStringLiteral("UF_DEST=[MS]"),
        QStringLiteral("CONTEÚDO=[#CONTEÚDO#]"),
        QStringLiteral("DESTINATÁRIO=[JUÍZO DA 2ª VARA CÍVEL]"),
        QStringLiteral("NOMEPESSOA=[DR. JOÃO PEREIRA]"),
        QStringLiteral("CARGOPESSOA=[JUIZ DE DIREITO]"),
        QStringLiteral("NOMECARTÓRIO=[CARTÓRIO DO 1º OFÍCIO]"),
        QStringLiteral("CIDADEUF_CART=[Dourados-MS]"),
        QStringLiteral("ENDEREÇO_CART=[Avenida Marcelino Pires, 1500]"),
        QStringLiteral("BAIRRO_CEP_CART=[Jardim Central - CEP: 79800-001]"),
        QStringLiteral("BAIRRO_CART=[Jardim Central]"),
        QStringLiteral("CEP_CART=[79800-001]"),
        // Eight digits fill the nine-digit mask from the left.
        QStringLiteral("FONE_CART=[34224-567 ]"),
    };
    for (const QString& linha : esperado)
        EXPECT_TRUE(texto.contains(linha)) << linha.toStdString() << "\nem:\n" << texto.toStdString();

    // The A.R. envelope with an empty declaration replaces it by nothing.
    m_Abridor.arquivos.clear();
    TOficio_EnvCTR::ImprimeEnvelopeAR(oficio, QString());
    ASSERT_EQ(m_Abridor.arquivos.size(), 1) << Mensagens().toStdString();
    // The two blanks after the bracket are the spaces that stood before the < > and + + forms;
    // both forms were replaced by nothing as well.
    EXPECT_TRUE(TextoDocx(m_Abridor.arquivos[0]).contains(QStringLiteral("CONTEÚDO=[]  ")));

    // A missing envelope model is reported with its path.
    QFile::remove(Modelos() + QStringLiteral("ENVELOPE_AR.DOT"));
    m_Abridor.arquivos.clear();
    // A filled declaration is passed here, so the only thing that can stop this envelope is its
    // deleted model.
    TOficio_EnvCTR::ImprimeEnvelopeAR(oficio, QStringLiteral("CERTIDÕES"));
    EXPECT_TRUE(m_Abridor.arquivos.isEmpty());
    // The recorder was not cleared in this test, so the exact match also shows that the two
    // earlier envelopes raised no message.
    EXPECT_EQ(Mensagens(), QStringLiteral("Arquivo não localizado.\r\n") + Modelos() + QStringLiteral("ENVELOPE_AR.DOT"));
}

}  // namespace
