// The annotation forms in the program as main starts it: each record form's
// "Averbação" opens its kind's form on the entry (the Livro E's through the
// opener its record form calls), which lists that entry's annotations, saves
// them, records the SIG-EX act tied to the annotation, appends a standard
// text, prints, deletes under the release and stamps SIRC with the audit rows
// of a clerk. With CARTORIO_TELAS set to a folder the forms are written there
// as PNGs.
#include "acts/selecao/FrmSelecaoAto.h"
#include "acts/selo/FrmMostraSelo.h"
#include "core/widgets/BotaoNavegacao.h"
#include "birth/nascimento/FrmRegistroNascimento.h"
#include "birth/nascimento/NascimentoCTR.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "death/ObitoCTR.h"
#include "death/registro/FrmRegistroObito.h"
#include "documents/word/AbridorDocumento.h"
#include "documents/word/DocumentoWord.h"
#include "entries/averbacao/AbreAverbacao.h"
#include "entries/comum/FormRegistroCivil.h"
#include "entries/sirc/FrmSIRC_DataEnvio.h"
#include "livroe/averbacoes/FormulariosAverbacao.h"
#include "marriage/processo/FrmProcessoCasamento.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_Label.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/FrmConsulta.h"
#include "tests/documents/AbridorGravador.h"
#include "tests/documents/DocxTeste.h"
#include "tests/programa/ProgramaReal.h"
#include "tests/support/EscolhaConsulta.h"
#include "users/liberacao/FrmLiberarTransacao.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

const QString TEXTO_LONGO = QString(150, QLatin1Char('A')) + "\r\n" + QString(148, QLatin1Char('B')) + "\r\n" +
                            QString(148, QLatin1Char('C'));

class FrmAverbacaoPrograma : public TProgramaReal {
protected:
    void SetUp() override
    {
        TProgramaReal::SetUp();
        TabelaDaCertidao();
        Sql("UPDATE OR INSERT INTO ZIDAZUZO (CODCARTORIO, NOME, TITULAR, CODCIDADE, CODSERVENTIA, OFICIALEMEXERCICIO, "
            "CNPJ, ENDERECO, NUMEROPREDIO, BAIRRO, CEP, CARGOTITULAR) VALUES (1, 'CARTÓRIO DA SEDE', 'ANA TITULAR', 501, "
            "'063107', 'T', '11222333000181', 'RUA DA SEDE', '10', 'CENTRO', '79000000', 'OFICIAL') MATCHING "
            "(CODCARTORIO)");
        // The annotation act of the court's table, with a seal of its own.
        Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, UTILIZA_SELO, "
            "POSSUI_FAIXA, STATUS, COR_SELO, IDSELO_CLASSIF) VALUES (3, 210, 'AVERBAÇÃO', 'AVERBAÇÃO', 'RECIBO 210', 20, "
            "'S', 'N', 'A', 'DG', 1)");
        for (int i = 2; i <= 6; ++i)
            Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES (%1, "
                               "'ABC0000%1-00%1', 'D', 'ABC', 'DG')")
                    .arg(i));
        const QString nome = QStringLiteral("MARIA APARECIDA DOS SANTOS D''ÁVILA DE ALBUQUERQUE E SOUZA");
        Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, LIVRONASCIMENTO, FOLHANASCIMENTO, "
            "FRENTEVERSO, ORDEMNASCIMENTO, NOME, SEXO, DATANASC, DATAREGISTRO, DATADIGITADO, SITUACAOREGISTRO, "
            "TIPOGRAVIDEZ, GEMEO) VALUES (41, 1, 'R', 3, 21, 'F', 412, '" + nome +
            "', 'F', '2021-01-10', '2021-02-01', '2021-02-01', 'A', 1, 'N')");
        Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, LIVRONASCIMENTO, FOLHANASCIMENTO, "
            "FRENTEVERSO, ORDEMNASCIMENTO, NOME, DATAREGISTRO, SITUACAOREGISTRO) VALUES (42, 1, 'R', 3, 22, 'F', 413, "
            "'OUTRA', '2021-02-01', 'A')");
        Sql("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, TIPOREGISTRO, NATIMORTO, LIVROOBITO, FOLHAOBITO, FRENTEVERSO, "
            "ORDEMOBITO, NOME, SEXO, DATAREGISTRO, DATADIGITADO, SITUACAOREGISTRO) VALUES (17, 1, 'R', 'N', 8, 2, 'F', "
            "17, '" + nome + "', 'F', '2021-02-01', CURRENT_DATE, 'A')");
        Sql("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO, SEXO) VALUES (41, 'JOSÉ APARECIDO DOS SANTOS DE ALBUQUERQUE', "
            "'M')");
        Sql("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA, SEXO) VALUES (41, '" + nome + "', 'F')");
        Sql("INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, CODLOCALIDADE, TIPOREGISTRO, TIPOCASAMENTO, "
            "LETRA_LIVRO, LIVROCASAMENTO, FOLHACASAMENTO, FRENTEVERSO, ORDEMCASAMENTO, DATAPROCESSO, DATAREGISTRO, "
            "DATACASAMENTO, SITUACAOREGISTRO, GRATUITO) VALUES (41, 41, 41, 1, 'R', 'C', 'B0', 2, 7, 'F', 70, "
            "'2021-01-01', '2021-02-01', '2021-02-01', 'A', 'N')");
        Sql("INSERT INTO LIVROE (CODLIVROE, NOME, LIVRO, FOLHA, ORDEM, FRENTEVERSO, TIPO, TIPODOCUMENTO, DATAREGISTRO) "
            "VALUES (51, '" + nome + "', 1, 3, 51, 'F', 'EMANCIPAÇÃO', 'E', '2021-02-01')");
        Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (61, '" + nome + "')");
        Sql("INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (1, 51, "
            "61, 5, 'E')");
        m_Outros = [this](QDialog& p_Janela) { return Responde(p_Janela); };
    }
    void TearDown() override
    {
        DefineAbridorDocumento(nullptr);
        TProgramaReal::TearDown();
    }

    // The windows of the program, answered as the test says.
    int Responde(QDialog& p_Janela)
    {
        m_Janelas << QString::fromLatin1(p_Janela.metaObject()->className());
        if (auto* f = p_Janela.findChild<TFrmAverbacao*>()) {
            p_Janela.show();
            QApplication::processEvents();
            m_Janela = &p_Janela;
            if (m_NoForm)
                m_NoForm(*f);
            m_Janela = nullptr;
            return int(QDialog::Rejected);
        }
        if (auto* l = qobject_cast<TFrmLiberarTransacao*>(&p_Janela)) {
            m_Pedidos << l->LinhasSolicitacao.join(QLatin1Char('|'));
            return m_Libera ? TFrmLiberarTransacao::RESULTADO_LIBERADA : int(QDialog::Rejected);
        }
        if (auto* d = qobject_cast<TFrmSIRC_DataEnvio*>(&p_Janela)) {
            d->show();
            m_Script = d->MontaScriptEnvioSIRC();
            if (m_Sirc)
                m_Sirc(*d);
            m_Script = d->MontaScriptEnvioSIRC();
            d->BtnOkClick();
            d->hide();
            return d->result();
        }
        if (auto* a = qobject_cast<TfrmSelecaoAto*>(&p_Janela)) {
            a->show();
            a->RdBtnGerarLancamento->click();
            a->BtBtnConfirmar->click();
            a->hide();
            return a->result();
        }
        if (qobject_cast<TFrmMostraSelo*>(&p_Janela))
            return int(QDialog::Accepted);
        if (auto* c = qobject_cast<TFrmConsulta*>(&p_Janela)) {
            EscolheNaConsulta(*c, m_Texto);
            c->hide();
            return c->result();
        }
        return int(QDialog::Rejected);
    }
    // p_Faz on the annotation form the record form's "Averbação" opens on its
    // entry (the Livro E's: the opener with its lines).
    void NaAverbacao(const QString& p_Tipo, const std::function<void(TFrmAverbacao&)>& p_Faz)
    {
        m_NoForm = p_Faz;
        if (p_Tipo == "LivroE") {
            EXPECT_TRUE(AbreAverbacaoRegistro(AverbacaoRegistro::CLASSE_LIVROE,
                                              AverbacaoRegistro::LinhasLivroE(51, TDateTime::DeData(QDate(2021, 2, 1)),
                                                                              "MARIA D'ÁVILA", m_TipoLivroE)));
        } else if (p_Tipo == "Nascimento") {
            auto* f = dynamic_cast<TFrmRegistroNascimento*>(AbreAba("ActnRegistroNascimento"));
            ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
            ASSERT_TRUE(FormRegistroCivil::RecarregaGradePorChave(*f, TNascimentoCTR::Especie(), 41));
            f->ActnAverbacao->trigger();
        } else if (p_Tipo == "Obito") {
            auto* f = dynamic_cast<TFrmRegistroObito*>(AbreAba("ActnRegistroObito"));
            ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
            ASSERT_TRUE(FormRegistroCivil::RecarregaGradePorChave(*f, TObitoCTR::Especie(QString()), 17));
            f->ActnAverbacao->trigger();
        } else {
            auto* f = dynamic_cast<TFrmProcessoCasamento*>(AbreAba("Action4"));
            ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
            f->CmbBxCampoPesquisa->setCurrentIndex(f->CmbBxCampoPesquisa->findText(QStringLiteral("Processo")));
            f->CmbBxCampoPesquisaChange(f->CmbBxCampoPesquisa);
            f->LbldEdtPesquisarPorCadastro->setText("41");
            f->SpdBtnLocalizar->click();
            ASSERT_EQ(f->CDSConsulta().QuantidadeRegistros(), 1) << Textos().join("|").toStdString();
            f->ActnAverbacao->trigger();
        }
        m_NoForm = nullptr;
    }
    // An annotation of the entry, stored as a save leaves it.
    void Averbacao(const QString& p_Tabela, const QString& p_Chave, int p_Registro, const QString& p_Tipo,
                   const QString& p_Texto, const QString& p_Data = QStringLiteral("2021-03-04")) const
    {
        Sql(QStringLiteral("INSERT INTO %1 (%2, DATAREGISTRO, AVERBACAO, TIPO_AVERB_ANOT, IMPRIME_NA_CERTIDAO, "
                           "ALTERADO_SIRC) VALUES (%3, '%4', '%5', '%6', 'S', 'N')")
                .arg(p_Tabela, p_Chave)
                .arg(p_Registro)
                .arg(p_Data, QString(p_Texto).replace("'", "''"), p_Tipo));
    }
    // The grid's row of that annotation number becomes the current one.
    static bool VaiParaNumero(TFrmAverbacao& f, const QString& p_Coluna, int p_Numero)
    {
        TDataSetMemoria& ds = f.CDSConsulta();
        for (ds.Primeiro(); !ds.Fim(); ds.Proximo())
            if (ds.CampoPorNome(p_Coluna).ComoInteiro() == p_Numero)
                return true;
        return false;
    }
    static QStringList Numeros(TFrmAverbacao& f, const QString& p_Coluna)
    {
        QStringList n;
        TDataSetMemoria& ds = f.CDSConsulta();
        for (ds.Primeiro(); !ds.Fim(); ds.Proximo())
            n << ds.CampoPorNome(p_Coluna).ComoTexto();
        ds.Primeiro();
        return n;
    }
    // The clerk MARIA (id 5) with the record form, its "Averbação" and these
    // items of the annotation form.
    void EntraEscrevente(const QString& p_AcaoRegistro, const QString& p_FormRegistro, const QString& p_AcaoAverba,
                         const QString& p_FormAverba, const QStringList& p_Itens)
    {
        CriaEscrevente();
        DaDireitosEscrevente(p_AcaoRegistro, p_FormRegistro, {"ActnAverbacao"});
        DaDireitosEscrevente(p_AcaoAverba, p_FormAverba, p_Itens);
        ASSERT_TRUE(Entra("MARIA", "segredo", "nova senha")) << Textos().join("|").toStdString();
        ASSERT_EQ(TUsuarioLogado::UCIdUser, 5);
    }

    std::function<void(TFrmAverbacao&)> m_NoForm;
    std::function<void(TFrmSIRC_DataEnvio&)> m_Sirc;
    QDialog* m_Janela = nullptr;
    QStringList m_Janelas, m_Pedidos;
    QString m_Script, m_Texto, m_TipoLivroE = QStringLiteral("LIVRO E");
    bool m_Libera = false;
};

struct TKindCase {
    const char* tipo;
    QString classe, titulo, faixa, excluir, tabela, chave, numero, coluna;
    int registro;
    QString nome;
};

TEST_F(FrmAverbacaoPrograma, EachRecordFormOpensItsKindsFormOnTheEntryAndTheSigExActIsTiedToTheAnnotation)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    const QString nome = QStringLiteral("MARIA APARECIDA DOS SANTOS D'ÁVILA DE ALBUQUERQUE E SOUZA");
    const TKindCase casos[] = {
        {"Nascimento", "TFrmAverbaNascimento", "Averbação Nascimento", "AVERBAÇÃO NASCIMENTO", "ExcluirAverbao1",
         "AVERBANASC", "CODNASCIMENTO", "NUMAVERBANASC", "CODNASCIMENTO", 41, nome},
        {"Obito", "TFrmAverbaObito", "Averbação Óbito", "AVERBAÇÃO ÓBITO", "ExcluirAverbacao", "AVERBAOBITOS",
         "CODOBITO", "NUMAVERBAOBITO", "CODOBITO", 17, nome},
        {"Casamento", "TFrmAverbaCasamento", "Averbação Casamento", "AVERBAÇÃO DE CASAMENTO", "ExcluirAverbacao",
         "AVERBACASAMENTO", "PROCESSO", "NUMAVERBACASA", "PROCESSO", 41,
         "JOSÉ APARECIDO DOS SANTOS DE ALBUQUERQUE e " + nome},
        {"LivroE", "TFrmAverbaLivroE", "Averbação Livro E", "AVERBAÇÃO LIVRO E", "ExcluirAverbao1", "AVERBALIVROE",
         "CODLIVROE", "NUMAVERBALIVROE", "CODLIVROE", 51, "MARIA D'ÁVILA"},
    };
    for (const TKindCase& c : casos) {
        SCOPED_TRACE(c.tipo);
        Averbacao(c.tabela, c.chave, c.registro, "V", "PRIMEIRA");
        Averbacao(c.tabela, c.chave, c.registro, "N", TEXTO_LONGO);
        // Another entry's annotation is never listed.
        Averbacao(c.tabela, c.chave, 42, "V", "DE OUTRO REGISTRO");
        m_Janelas.clear();
        bool aberto = false;
        NaAverbacao(c.tipo, [&](TFrmAverbacao& f) {
            aberto = true;
            EXPECT_EQ(QString::fromLatin1(f.metaObject()->className()), c.classe);
            EXPECT_EQ(f.windowTitle(), c.titulo);
            EXPECT_EQ(f.LblTitulo->text(), c.faixa);
            EXPECT_EQ(f.gv_Chave, c.registro);
            EXPECT_EQ(f.gv_Nome, c.nome);
            EXPECT_EQ(f.gv_Data_Registro, TDateTime::DeData(QDate(2021, 2, 1)));
            EXPECT_EQ(f.BtBtnActnListar->text(), "Imprimir");
            EXPECT_EQ(f.ActnExcluirAverbacao->objectName(), c.excluir);
            EXPECT_TRUE(f.PopupMenuControle->actions().contains(f.ControledeenvioaoSIRC1));
            EXPECT_EQ(f.ControledeenvioaoSIRC1->objectName(), "ControledeenvioaoSIRC1");
            EXPECT_FALSE(m_Janela->isMaximized());
            EXPECT_EQ(m_Janela->pos(), QPoint(TFrmAverbacao::ESQUERDA, TFrmAverbacao::TOPO));
            if (QString(c.tipo) == "Casamento") {
                EXPECT_EQ(f.gv_FormatoLivro, "CASA_CIVIL");
            }
            EXPECT_EQ(Numeros(f, c.numero), QStringList({"1", "2"}));
            ASSERT_TRUE(VaiParaNumero(f, c.numero, 2));
            EXPECT_EQ(f.DBMmAverbacao->toPlainText(), QString(TEXTO_LONGO).replace("\r\n", "\n"));
            m_Janela->resize(1024, 700);
            Foto(*m_Janela, c.classe + "_consulta");
            // The act of the annotation, chosen by the clerk, tied to the entry with its number.
            Gravador().Limpa();
            f.BtnSIG_EX->click();
            f.ActnAlterar->trigger();
            EXPECT_EQ(f.go_Operacao, opEdicao) << Textos().join("|").toStdString();
            EXPECT_EQ(f.mmAverbacao->toPlainText(), QString(TEXTO_LONGO).replace("\r\n", "\n"));
            Foto(*m_Janela, c.classe + "_dados");
            f.ActnCancelar->trigger();
        });
        EXPECT_TRUE(aberto) << Textos().join("|").toStdString();
        const QString ato = QStringLiteral("SELECT NUM_AVERBACAO FROM ATOS_MOV_REG WHERE %1 = %2 AND NUM_AVERBACAO IS "
                                           "NOT NULL")
                                .arg(c.coluna)
                                .arg(c.registro);
        if (QString(c.tipo) == "Nascimento") {
            // The birth form asks no seal for an anotação.
            EXPECT_FALSE(m_Janelas.contains("TfrmSelecaoAto"));
            EXPECT_TRUE(Escalar(ato).isNull());
        } else {
            EXPECT_TRUE(m_Janelas.contains("TfrmSelecaoAto")) << m_Janelas.join(",").toStdString();
            EXPECT_EQ(Escalar(ato).toInt(), 2) << Textos().join("|").toStdString();
        }
    }
}

}  // namespace
