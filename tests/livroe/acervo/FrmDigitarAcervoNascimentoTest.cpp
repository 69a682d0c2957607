// The keying-in form of old births under the offscreen platform on a real
// database, driven by its widgets' names: index lines and second-copy
// entries stored with their registry numbers read field by field, the
// registry locality and its office code, the probes and their answers,
// the refusals before them, the hour, "Validar", "Cancelar" and the rules of
// the fields.
#include "livroe/acervo/FrmDigitarAcervoNascimento.h"
#include "core/widgets/BotaoNavegacao.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/PnlPesquisa.h"
#include "tests/livroe/acervo/AcervoTeste.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace {

class FrmDigitarAcervoNascimento : public TTesteAcervo {
protected:
    void TearDown() override
    {
        m_Form.reset();
        TTesteAcervo::TearDown();
    }
    TFrmDigitarAcervoNascimento& Abre()
    {
        m_Form = std::make_unique<TFrmDigitarAcervoNascimento>();
        m_Form->show();
        m_Form->activateWindow();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return *m_Form;
    }
    // The index of an old entry as the clerk copies it from the paper book.
    static void Indice(TFrmDigitarAcervoNascimento& f, int p_Livro, int p_Folha, const char* p_Lado, int p_Termo,
                       const char* p_Nome)
    {
        f.QZ_ValidadorNum_Livro->setText(QString::number(p_Livro));
        f.QZ_ValidadorNum_Folha->setText(QString::number(p_Folha));
        f.QZ_ComboSelecao_FrenteVerso->SetTexto(QLatin1String(p_Lado), 0);
        f.QZ_ValidadorNum_Termo->setText(QString::number(p_Termo));
        f.QZ_TextEdit_Nome->setText(QString::fromUtf8(p_Nome));
        f.QZ_TextEdit_NomePai->setText("JOÃO D'ÁVILA");
        f.QZ_TextEdit_NomeMae->setText("ROSA D'ÁVILA");
        f.QZ_ComboSelecao_Sexo->SetTexto("F", 0);
        f.QZ_DateEdit_DataRegistro->DefineData(Data(1985, 7, 22));
        f.QZ_DateEdit_DataNascimento->DefineData(Data(1985, 7, 20));
        f.QZ_TextEdit_Declarante->setText("O PAI");
    }
    // "Gravar", the questions it asks answered in turn.
    void Grava(TFrmDigitarAcervoNascimento& f, std::initializer_list<int> p_Respostas = {})
    {
        Gravador().Limpa();
        for (int r : p_Respostas)
            Gravador().Responde(r);
        f.BtnGravar->click();
    }
    int Nascimentos() const { return Conta("SELECT COUNT(*) FROM NASCIMENTO"); }
    QString Ultimo(const QString& p_Colunas) const
    {
        return Linha(p_Colunas, "FROM NASCIMENTO ORDER BY CODNASCIMENTO DESC ROWS 1");
    }

    std::unique_ptr<TFrmDigitarAcervoNascimento> m_Form;
};

// Without a grandparent an index line ("I"), with one a second-copy entry
// ("S"); both keep the typed numbering, the values every archive save sets
// and the server's day; the form is then empty for the next entry.
TEST_F(FrmDigitarAcervoNascimento, IndexLineAndSecondCopyEntryAreStoredWithTheirKindAndRegistryNumber)
{
    struct TCaso {
        const char* avo;
        const char* tipo;
    };
    const TCaso casos[] = {{"", "I"}, {"JOSÉ D'ÁVILA", "S"}};
    TFrmDigitarAcervoNascimento& f = Abre();
    EXPECT_EQ(f.size(), QSize(1024, 527));
    EXPECT_EQ(f.BtnGravar->objectName(), "BtnGravarIndice");
    int termo = 56;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.tipo);
        Indice(f, 12, termo - 22, "V", termo, "ANA D'ÁVILA");
        f.QZ_TextEdit_AvoPaterno->setText(QString::fromUtf8(c.avo));
        Grava(f);
        ASSERT_EQ(Conta("SELECT COUNT(*) FROM NASCIMENTO WHERE ORDEMNASCIMENTO = " + QString::number(termo)), 1)
            << Mensagens().toStdString();
        EXPECT_EQ(Ultimo("TIPOREGISTRO, TIPOINCLUSAO, SITUACAOREGISTRO, AUTORIZADO, AGUARDARASSINATURAPAI, "
                         "CODESCREVENTE, CODLOCALIDADE, LIVRONASCIMENTO, FOLHANASCIMENTO, FRENTEVERSO, NOME, NOMEPAI, "
                         "NOMEMAE, SEXO, CODMATERNIDADE, CODCIDADE_3, DATAREGISTRO"),
                  QString("%1|M|A|N|N|2|1|12|%2|V|ANA D'ÁVILA|JOÃO D'ÁVILA|ROSA D'ÁVILA|F|1|501|1985-07-22")
                      .arg(c.tipo)
                      .arg(termo - 22));
        EXPECT_EQ(Ultimo("AVOPATERNO"), *c.avo ? QString::fromUtf8(c.avo) : QString("<nulo>"));
        // The day keyed in is the server's, not this workstation's.
        EXPECT_EQ(Ultimo("DATADIGITADO"), DataServidorTeste().Data().toString("yyyy-MM-dd"));
        ConfereMatricula(Ultimo("MATRICULA"), {"063107", "01", "", "1985", "1", "00012",
                                               QString("%1").arg(termo - 22, 3, 10, QChar('0')),
                                               QString("%1").arg(termo, 7, 10, QChar('0'))});
        ASSERT_FALSE(Gravador().mensagens.isEmpty());
        EXPECT_EQ(Gravador().mensagens.last().numero, 15);
        EXPECT_EQ(Gravador().mensagens.last().texto, "Dados gravados com sucesso!");
        EXPECT_EQ(Gravador().mensagens.last().intervaloMs, 5000);
        // Back to an empty entry, the office's locality and city shown again.
        EXPECT_EQ(f.QZ_ValidadorNum_Livro->text(), "0");
        EXPECT_TRUE(f.QZ_TextEdit_Nome->text().isEmpty());
        EXPECT_TRUE(f.QZ_TextEdit_AvoPaterno->text().isEmpty());
        EXPECT_TRUE(f.QZ_DateEdit_DataRegistro->Data().Vazia());
        EXPECT_EQ(f.PnlPesquisaLocalidade->PesquisaComboEdit->text(), "1");
        EXPECT_EQ(f.PnlPesquisaCidadeNascimento->PesquisaComboEdit->text(), "501");
        EXPECT_EQ(f.go_Operacao, opInclusao);
        ++termo;
    }
    // Two saves, two keys: the object's key is never reused.
    EXPECT_EQ(Conta("SELECT COUNT(DISTINCT CODNASCIMENTO) FROM NASCIMENTO"), 2);
    // Archive entries hold no claim on the numbering.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM NUMERACAO_REGISTRO"), 0);
}

// The registry locality gives the registry number its office code and
// collection; an emptied one is told and takes the office's; a code that
// names no locality is refused before anything is written.
TEST_F(FrmDigitarAcervoNascimento, RegistryLocalityGivesTheOfficeCodeAndAnUnknownOneIsRefused)
{
    struct TCaso {
        const char* localidade;
        const char* guardada;
        const char* cartorio;
        const char* acervo;
        bool avisa;
    };
    const TCaso casos[] = {
        {"", "1", "063107", "01", true},
        {"1", "1", "063107", "01", false},
        {"3", "3", "063220", "01", false},
        {"4", "4", "063330", "02", false},
    };
    TFrmDigitarAcervoNascimento& f = Abre();
    int termo = 1;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.localidade);
        Indice(f, 3, termo, "F", termo, "BRUNO SILVA");
        f.PnlPesquisaLocalidade->PesquisaComboEdit->setText(QLatin1String(c.localidade));
        Grava(f);
        ASSERT_EQ(Conta("SELECT COUNT(*) FROM NASCIMENTO WHERE ORDEMNASCIMENTO = " + QString::number(termo)), 1)
            << Mensagens().toStdString();
        EXPECT_EQ(Textos().contains("Informe a Localidade de Registro."), c.avisa) << Mensagens().toStdString();
        EXPECT_EQ(Ultimo("CODLOCALIDADE"), QLatin1String(c.guardada));
        ConfereMatricula(Ultimo("MATRICULA"), {c.cartorio, c.acervo, "", "1985", "1", "00003",
                                               QString("%1").arg(termo, 3, 10, QChar('0')),
                                               QString("%1").arg(termo, 7, 10, QChar('0'))});
        ++termo;
    }
    for (const char* desconhecida : {"99", "0"}) {
        SCOPED_TRACE(desconhecida);
        Indice(f, 3, 50, "F", 50, "BRUNO SILVA");
        f.PnlPesquisaLocalidade->PesquisaComboEdit->setText(QLatin1String(desconhecida));
        Grava(f);
        EXPECT_EQ(Textos(), QStringList{"Informe a Localidade de Registro."});
        EXPECT_EQ(Nascimentos(), 4);
        // The screen keeps what was typed.
        EXPECT_EQ(f.QZ_TextEdit_Nome->text(), "BRUNO SILVA");
    }
}

// A term held in the locality asks before storing (No as default); a whole
// numbering held is refused whatever the answer; book and page held ask too.
TEST_F(FrmDigitarAcervoNascimento, ProbesAskOrRefuseBeforeStoring)
{
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, LIVRONASCIMENTO, FOLHANASCIMENTO, "
        "FRENTEVERSO, ORDEMNASCIMENTO, NOME) VALUES (900, 1, 'I', 5, 10, 'F', 77, 'CARLA ANTIGA')");
    TFrmDigitarAcervoNascimento& f = Abre();

    // The term in another book: the question, answered No, stores nothing.
    Indice(f, 6, 1, "F", 77, "DANIEL NOVO");
    Grava(f, {RESP_NAO});
    ASSERT_EQ(Gravador().mensagens.size(), 1) << Mensagens().toStdString();
    const TPedidoMensagem pergunta = Gravador().mensagens[0];
    EXPECT_TRUE(pergunta.texto.startsWith("ATENÇÃO!\r\nRegistro com este Termo já consta"));
    EXPECT_TRUE(pergunta.texto.contains("CARLA ANTIGA"));
    EXPECT_TRUE(pergunta.texto.endsWith("Gravar assim mesmo?")) << pergunta.texto.toStdString();
    EXPECT_EQ(pergunta.botaoPadrao, MSG_BOTAO_PADRAO_2);
    EXPECT_EQ(Nascimentos(), 1);
    EXPECT_EQ(f.QZ_TextEdit_Nome->text(), "DANIEL NOVO");
    // Sim stores it.
    Grava(f, {RESP_SIM});
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM NASCIMENTO WHERE NOME = 'DANIEL NOVO' AND LIVRONASCIMENTO = 6"), 1)
        << Mensagens().toStdString();

    // The whole numbering: refused with a warning after the term's question.
    Indice(f, 5, 10, "F", 77, "ELISA REPETIDA");
    Grava(f, {RESP_SIM});
    ASSERT_EQ(Textos().size(), 2) << Mensagens().toStdString();
    EXPECT_EQ(Textos()[1].toStdString(), "ATENÇÃO!\r\nRegistro com esta numeração já consta na base de dados do "
                                         "sistema.\r\nCARLA ANTIGA\r\n");
    EXPECT_EQ(Gravador().mensagens[1].flags, MSG_AVISO);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM NASCIMENTO WHERE NOME = 'ELISA REPETIDA'"), 0);

    // Book, page and side held with another term: asked, No stores nothing.
    Indice(f, 5, 10, "F", 78, "FABIO VIZINHO");
    Grava(f, {RESP_NAO});
    EXPECT_TRUE(Mensagens().contains("Registro com este Livro e Folha já consta")) << Mensagens().toStdString();
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM NASCIMENTO WHERE NOME = 'FABIO VIZINHO'"), 0);
}

// An archive entry may repeat a registered entry's term after "Sim" and
// never claims it; a second registered entry of that numbering is still
// refused by the database.
TEST_F(FrmDigitarAcervoNascimento, ArchiveEntryRepeatingARegisteredTermLeavesTheClaimToTheRegisteredOne)
{
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, LIVRONASCIMENTO, FOLHANASCIMENTO, "
        "FRENTEVERSO, ORDEMNASCIMENTO, NOME) VALUES (901, 1, 'R', 40, 2, 'F', 300, 'REGISTRADA HOJE')");
    ASSERT_EQ(Conta("SELECT COUNT(*) FROM NUMERACAO_REGISTRO WHERE SEQUENCIA = 'NASCIMENTO'"), 1);
    TFrmDigitarAcervoNascimento& f = Abre();
    Indice(f, 40, 3, "F", 300, "GABRIELA DO ACERVO");
    Grava(f, {RESP_SIM});
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM NASCIMENTO WHERE NOME = 'GABRIELA DO ACERVO' AND TIPOREGISTRO = 'I'"), 1)
        << Mensagens().toStdString();
    EXPECT_EQ(Linha("LIST(CHAVE), LIST(CODIGO)", "FROM NUMERACAO_REGISTRO"), "1/40/300|901");
    auto con = NovaConexao();
    EXPECT_ANY_THROW(con->Executa("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, "
                                  "LIVRONASCIMENTO, FOLHANASCIMENTO, FRENTEVERSO, ORDEMNASCIMENTO, NOME) VALUES (902, "
                                  "1, 'R', 40, 4, 'F', 300, 'SEGUNDA REGISTRADA')"));
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM NASCIMENTO WHERE CODNASCIMENTO = 902"), 0);
}

// Refusals before any probe: the index's numbers in order and the
// registration date the registry number takes its year from.
TEST_F(FrmDigitarAcervoNascimento, MissingNumberOrRegistrationDateIsRefusedBeforeTheProbes)
{
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, LIVRONASCIMENTO, FOLHANASCIMENTO, "
        "FRENTEVERSO, ORDEMNASCIMENTO, NOME) VALUES (900, 1, 'I', 5, 10, 'F', 9, 'CARLA ANTIGA')");
    struct TCaso {
        int livro, folha, termo;
        bool semData;
        const char* mensagem;
        const char* foco;
    };
    const TCaso casos[] = {
        {0, 1, 9, false, "Informe o número do Livro.", "QZ_ValidadorNum_Livro"},
        {2, 0, 9, false, "Informe o número da Folha.", "QZ_ValidadorNum_Folha"},
        {2, 1, 0, false, "Informe o número do Termo.", "QZ_ValidadorNum_Termo"},
        {2, 1, 9, true, "Informe a data de Registro.", "QZ_DateEdit_DataRegistro"},
    };
    TFrmDigitarAcervoNascimento& f = Abre();
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        Indice(f, c.livro, c.folha, "F", c.termo, "HELENA");
        if (c.semData)
            f.QZ_DateEdit_DataRegistro->DefineData(TDateTime());
        Grava(f);
        // Only the refusal: the term's question never came.
        EXPECT_EQ(Textos(), QStringList{QString::fromUtf8(c.mensagem)});
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.foco);
        EXPECT_EQ(Nascimentos(), 1);
    }
}

// An empty hour is stored as NULL, a typed one as that time of day.
TEST_F(FrmDigitarAcervoNascimento, EmptyHourIsStoredAsNull)
{
    TFrmDigitarAcervoNascimento& f = Abre();
    Indice(f, 1, 1, "F", 1, "IGOR SEM HORA");
    Grava(f);
    Indice(f, 1, 2, "F", 2, "JULIA COM HORA");
    f.QZ_MaskEdit_HoraNascimento->setText("08:45");
    Grava(f);
    EXPECT_EQ(Linha("HORANASC", "FROM NASCIMENTO WHERE NOME = 'IGOR SEM HORA'"), "<nulo>") << Mensagens().toStdString();
    EXPECT_EQ(Linha("HORANASC", "FROM NASCIMENTO WHERE NOME = 'JULIA COM HORA'").left(8), "08:45:00");
}

// "Validar" writes nothing; "Gravar" after it runs the probes again.
TEST_F(FrmDigitarAcervoNascimento, ValidarChecksWithoutWritingAndGravarProbesAgain)
{
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, LIVRONASCIMENTO, FOLHANASCIMENTO, "
        "FRENTEVERSO, ORDEMNASCIMENTO, NOME) VALUES (900, 3, 'I', 5, 10, 'F', 9, 'CARLA ANTIGA')");
    TFrmDigitarAcervoNascimento& f = Abre();
    Indice(f, 7, 1, "F", 9, "KARINA");
    f.PnlPesquisaLocalidade->PesquisaComboEdit->setText("3");
    Gravador().Responde(RESP_SIM);
    f.BtnValidar->click();
    ASSERT_EQ(Gravador().mensagens.size(), 1) << Mensagens().toStdString();
    EXPECT_TRUE(Gravador().mensagens[0].texto.endsWith("Continuar assim mesmo?"));
    EXPECT_EQ(QApplication::focusWidget(), f.QZ_ComboSelecao_Sexo);
    EXPECT_TRUE(f.BtnValidar->isEnabled());
    EXPECT_EQ(Nascimentos(), 1);
    Grava(f, {RESP_NAO});
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Gravador().mensagens[0].texto.endsWith("Gravar assim mesmo?"));
    EXPECT_EQ(Nascimentos(), 1);
    // A refused answer to "Validar" puts the clerk back on the book.
    Gravador().Limpa();
    Gravador().Responde(RESP_NAO);
    f.BtnValidar->click();
    EXPECT_EQ(QApplication::focusWidget(), f.QZ_ValidadorNum_Livro);
}

// "Cancelar" answered No keeps the entry; Sim clears every panel.
TEST_F(FrmDigitarAcervoNascimento, CancelarAsksAndOnlySimClears)
{
    TFrmDigitarAcervoNascimento& f = Abre();
    Indice(f, 4, 2, "V", 3, "LUCAS");
    f.QZ_TextEdit_AvoMaterna->setText("MARTA");
    f.Pai.Profissao->setText("lavrador");
    Gravador().Responde(RESP_NAO);
    f.BtnCancelar->click();
    ASSERT_EQ(Textos(), QStringList{"Cancelar digitação do Acervo de Nascimento?"});
    EXPECT_EQ(f.QZ_TextEdit_Nome->text(), "LUCAS");
    Gravador().Limpa();
    Gravador().Responde(RESP_SIM);
    f.BtnCancelar->click();
    EXPECT_EQ(f.QZ_TextEdit_Nome->text(), "");
    EXPECT_EQ(f.QZ_ValidadorNum_Termo->text(), "0");
    EXPECT_EQ(f.QZ_ComboSelecao_FrenteVerso->GetSigla(), "F");
    EXPECT_EQ(f.QZ_ComboSelecao_Sexo->GetSigla(), "M");
    EXPECT_EQ(f.QZ_TextEdit_AvoMaterna->text(), "");
    EXPECT_EQ(f.Pai.Profissao->text(), "");
    EXPECT_EQ(f.Pai.Idade->text(), "0");
    EXPECT_EQ(f.Mae.Idade->text(), "");
    EXPECT_EQ(f.go_Operacao, opInclusao);
    EXPECT_EQ(QApplication::focusWidget(), f.QZ_ValidadorNum_Livro);
    EXPECT_EQ(Nascimentos(), 0);
}

// Twins with the pregnancy of two children; the indigenous panel and its
// fields follow the box; a court order without a judge is stored empty.
TEST_F(FrmDigitarAcervoNascimento, FieldRulesOfTwinsAndIndigenousEntriesReachTheRow)
{
    Sql("INSERT INTO ETNIA (COD_ETNIA, DESCRICAO) VALUES (4, 'GUARANI')");
    TFrmDigitarAcervoNascimento& f = Abre();
    EXPECT_FALSE(f.QZ_ComboSelecao_TipoGravidez->isEnabled());
    f.QZ_ComboSelecao_Gemeo->SetTexto("S", 0);
    f.GemeoChange();
    EXPECT_EQ(f.QZ_ComboSelecao_TipoGravidez->GetSigla(), "2");
    EXPECT_TRUE(f.QZ_ComboSelecao_TipoGravidez->isEnabled());
    EXPECT_FALSE(f.PnlIndigena->isEnabled());
    f.QZ_CheckBox_Indigena->setChecked(true);
    EXPECT_TRUE(f.PnlIndigena->isEnabled());
    f.PnlPesquisaEtnia->PesquisaComboEdit->setText("4");
    f.QZ_TextEdit_RANILivro->setText("12");
    f.QZ_CheckBox_Indigena->setChecked(false);
    EXPECT_EQ(f.PnlPesquisaEtnia->PesquisaComboEdit->text(), "");
    EXPECT_EQ(f.QZ_TextEdit_RANILivro->text(), "");
    f.QZ_CheckBox_Indigena->setChecked(true);
    f.PnlPesquisaEtnia->PesquisaComboEdit->setText("4");
    f.QZ_TextEdit_NumAutos->setText("0001234-55.1985");
    Indice(f, 2, 2, "F", 2, "MARIA GÊMEA");
    Grava(f);
    EXPECT_EQ(Ultimo("GEMEO, TIPOGRAVIDEZ, INDIGENA, COD_ETNIA, NUM_AUTOS, ADOCAO"), "S|2|S|4|<nulo>|N")
        << Mensagens().toStdString();
    // Choosing one child turns the twins off.
    f.QZ_ComboSelecao_Gemeo->SetTexto("S", 0);
    f.GemeoChange();
    f.QZ_ComboSelecao_TipoGravidez->SetTexto("1", 0);
    f.TipoGravidezChange();
    EXPECT_EQ(f.QZ_ComboSelecao_Gemeo->GetSigla(), "N");
}

}  // namespace
