#pragma once
// The program as main starts it, on a database made by criabanco: the
// wiring, the main window, the user-control form and the real login window.
// Only the screen is driven by the test: the modal windows are handed to it
// and the messages are recorded.
#include "acts/certidao/FrmSelExtraiCertidao.h"
#include "acts/selecao/FrmSelecaoAto.h"
#include "acts/selo/FrmMostraSelo.h"
#include "core/base/HashSenha.h"
#include "core/state/UsuarioLogado.h"
#include "core/widgets/JanelaModal.h"
#include "programa/LigacoesPrograma.h"
#include "programa/Programa.h"
#include "shell/cadastro/FrmCadastro.h"
#include "shell/empresa/InfoEmpresa.h"
#include "shell/principal/FormulariosAba.h"
#include "shell/principal/FrmPrincipal.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "users/login/FimPrograma.h"
#include "users/login/FrmLoginWindow.h"
#include "users/login/TrocaSenha.h"
#include "users/rights/UCRights.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QRadioButton>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <functional>
#include <memory>

class TProgramaReal : public TTesteComBanco {
protected:
    void SetUp() override
    {
        TTesteComBanco::SetUp();
        Gravador().Instala();
        Gravador().Limpa();
        // The first administrator's password is known to the test; it has
        // expired, as criabanco leaves it.
        Sql(QStringLiteral("UPDATE UC_USUARIOS SET UCPASSWORD = '%1' WHERE UCIDUSER = 999999999")
                .arg(HashSenhaUsuario(QStringLiteral("inicial"), 999999999)));
        TFrmPrincipal::ReiniciaTermino();
        TFrmPrincipal::DefineFimAplicacao([this] { ++m_Fins; });
        DefineExibeModal([this](QDialog& p_Janela) { return m_Modal ? m_Modal(p_Janela) : int(QDialog::Rejected); });
        InstalaLigacoesPrograma();
        m_Programa = std::make_unique<TProgramaCartorio>();
        ASSERT_TRUE(m_Programa->Inicia()) << LigacoesNaoInstaladas().join(", ").toStdString();
    }
    void TearDown() override
    {
        m_Modal = nullptr;
        m_Programa.reset();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        DefineExibeModal(nullptr);
        DefineTerminaPrograma(nullptr);
        TFrmPrincipal::DefineFimAplicacao(nullptr);
        TFrmPrincipal::ReiniciaTermino();
        TUsuarioLogado::Limpa();
        TInfoEmpresa::Limpa();
        TTesteComBanco::TearDown();
    }
    static TApresentadorGravador& Gravador() { return TApresentadorGravador::Global(); }
    static QStringList Textos()
    {
        QStringList t;
        for (const TPedidoMensagem& m : Gravador().mensagens)
            t << m.texto;
        for (const TApresentadorGravador::TCaixa& c : Gravador().caixas)
            t << c.texto;
        return t;
    }
    TFrmPrincipal& Principal() const { return *m_Programa->Principal(); }
    // The office's record (every column the office form requires) in the
    // city 501, CAMPO GRANDE/MS.
    void CartorioDaSede() const
    {
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (501, 'CAMPO GRANDE', 'MS', '50501')");
        Sql("UPDATE OR INSERT INTO ZIDAZUZO (CODCARTORIO, NOME, TITULAR, CODCIDADE, CODSERVENTIA, OFICIALEMEXERCICIO, "
            "CNPJ, ENDERECO, NUMEROPREDIO, BAIRRO, CEP, CARGOTITULAR) VALUES (1, 'CARTÓRIO DA SEDE', 'ANA TITULAR', 501, "
            "'063107', 'T', '11222333000181', 'RUA DA SEDE', '10', 'CENTRO', '79000000', 'OFICIAL') MATCHING (CODCARTORIO)");
    }

    // What a paid certificate needs: the city 501, the office's clerk 1 who
    // signs, the certificate act 214 with its seal class "ABC" and one free seal.
    void TabelaDaCertidao() const
    {
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (501, 'CAMPO GRANDE', 'MS', '5002704')");
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES "
            "(1, 'MARIA', 'A', 'S', 'Escrevente', 'Escrevente')");
        Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (1, 'ABC', 1.5)");
        Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, UTILIZA_SELO, "
            "POSSUI_FAIXA, STATUS, COR_SELO, IDSELO_CLASSIF) VALUES (1, 214, 'CERTIDÃO', 'CERTIDÃO', 'RECIBO 214', 30, "
            "'S', 'N', 'A', 'DG', 1)");
        Sql("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES (1, 'ABC00001-001', 'D', 'ABC', 'DG')");
    }

    // The login through the real window; p_Nova answers the forced change.
    bool Entra(const QString& p_Login, const QString& p_Senha, const QString& p_Nova = QString())
    {
        m_Modal = [=, this](QDialog& p_Janela) {
            if (auto* login = qobject_cast<TfrmLoginWindow*>(&p_Janela)) {
                m_Entrou = true;
                login->EditUsuario->setText(p_Login);
                login->EditSenha->setText(p_Senha);
                login->BtBtnEntrar->click();
                return login->result();
            }
            if (auto* troca = qobject_cast<TTrocaSenha*>(&p_Janela)) {
                troca->EditNova->setText(p_Nova);
                troca->EditConfirma->setText(p_Nova);
                troca->BtGrava->click();
                return troca->result();
            }
            return m_Outros ? m_Outros(p_Janela) : int(QDialog::Rejected);
        };
        // As main does: the first show of the main window runs the login.
        Principal().showMaximized();
        QElapsedTimer t;
        t.start();
        while (!m_Entrou && t.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        m_Modal = [this](QDialog& p_Janela) { return m_Outros ? m_Outros(p_Janela) : int(QDialog::Rejected); };
        return TUsuarioLogado::UCIdUser != 0 && !TFrmPrincipal::Terminando();
    }
    // The form the ribbon action opened as the current tab.
    QWidget* AbreAba(const QString& p_Acao)
    {
        QAction* a = Principal().Acao(p_Acao);
        EXPECT_NE(a, nullptr) << p_Acao.toStdString();
        if (!a)
            return nullptr;
        a->trigger();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        QWidget* pagina = Principal().JvPageList->currentWidget();
        return pagina ? FormularioDaPagina(pagina) : nullptr;
    }
    TFrmCadastro* AbreCadastro(const QString& p_Acao) { return dynamic_cast<TFrmCadastro*>(AbreAba(p_Acao)); }

    // The clerk MARIA (id 5, password "segredo", expired as a new user's is),
    // with no right at all.
    void CriaEscrevente() const
    {
        Sql(QStringLiteral("INSERT INTO UC_USUARIOS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, UCPRIVILEGED, "
                           "UCTYPEREC, UCKEY, UCINATIVO, UCUSEREXPIRED, UCUSERDAYSSUN, UCEMAIL) VALUES "
                           "(5, 'MARIA DA SILVA', 'MARIA', '%1', 0, 'U', '%2', 0, 0, 0, 'maria@cartorio')")
                .arg(HashSenhaUsuario(QStringLiteral("segredo"), 5),
                     ChaveLinhaUsuario("5", "MARIA", "0", "0", QString(), QString())));
    }
    // MARIA's right to the main window's action, and to these components of
    // the form.
    void DaDireitosEscrevente(const QString& p_Acao, const QString& p_Formulario,
                              const QStringList& p_Componentes) const
    {
        Sql(QStringLiteral("INSERT INTO UC_PERMISSOES (UCIDUSER, UCMODULO, UCCOMPONENTE, UCKEY) VALUES "
                           "(5, 'ZIDAZUZO:ZUZADADI', '%1', '%2')")
                .arg(p_Acao, ChaveDireito(5, "ZIDAZUZO:ZUZADADI", p_Acao)));
        for (const QString& componente : p_Componentes)
            Sql(QStringLiteral("INSERT INTO UC_PERMISSOESEX (UCIDUSER, UCMODULO, UCFORMULARIO, UCCOMPONENTE, UCKEY) "
                               "VALUES (5, 'ZIDAZUZO', '%1', '%2', '%3')")
                    .arg(p_Formulario, componente, HashSenha("5" + p_Formulario + componente)));
    }

    // "Gerar Matrícula" on the form's grid row, entry p_Codigo of p_Tabela
    // (key p_Chave) whose stored number is wrong: with the form's Alterar
    // right both items work on the grid and write the right number with the
    // audit row of the change; without it both stay disabled on every page
    // and, run all the same, change nothing.
    void ConfereGerarMatricula(TFrmCadastro& p_Form, const QString& p_Tabela, const QString& p_Chave, int p_Codigo,
                               bool p_PodeAlterar)
    {
        const QString onde = QStringLiteral(" FROM %1 WHERE %2 = %3").arg(p_Tabela, p_Chave).arg(p_Codigo);
        const QString auditoria = QStringLiteral("SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = '%1' AND CHAVE = "
                                                 "'%2 = %3' AND OPERACAO = 'ALTERAÇÃO' AND INFORMACAO CONTAINING "
                                                 "'MATRICULA'")
                                      .arg(p_Tabela, p_Chave)
                                      .arg(p_Codigo);
        Sql("UPDATE " + p_Tabela + " SET MATRICULA = '111'" + onde.mid(onde.indexOf(" WHERE")));
        for (const char* nome : {"ActnGerarMatricula", "MnGerarMatricula"}) {
            SCOPED_TRACE(nome);
            auto* item = p_Form.findChild<QAction*>(QString::fromLatin1(nome));
            ASSERT_NE(item, nullptr);
            // The grid menu's item may stay on away from the grid, where it cannot be reached.
            p_Form.ExibePagina(peDados, p_Form.TbShtDados);
            if (!p_PodeAlterar) {
                EXPECT_FALSE(item->isEnabled());
            }
            p_Form.ExibePagina(peGrid, nullptr);
            EXPECT_EQ(item->isEnabled(), p_PodeAlterar);
            Gravador().Limpa();
            item->setEnabled(true);
            item->trigger();
            if (p_PodeAlterar) {
                const QString matricula = Escalar("SELECT MATRICULA" + onde).toString();
                EXPECT_EQ(matricula.size(), 32) << Textos().join("|").toStdString();
                EXPECT_EQ(p_Form.CDSConsulta().CampoPorNome(QStringLiteral("MATRICULA")).ComoTexto().remove(' '),
                          matricula);
                Sql("UPDATE " + p_Tabela + " SET MATRICULA = '111'" + onde.mid(onde.indexOf(" WHERE")));
            } else {
                EXPECT_EQ(Escalar("SELECT MATRICULA" + onde).toString(), "111");
                EXPECT_EQ(Textos(), QStringList({"Usuário não tem permissão para alterar este registro."}));
            }
        }
        EXPECT_EQ(Escalar(auditoria).toInt(), p_PodeAlterar ? 2 : 0);
    }

    // With CARTORIO_TELAS set to a folder, the window is written there as
    // p_Nome.png.
    static void Foto(QWidget& p_Janela, const QString& p_Nome)
    {
        const QString telas = qEnvironmentVariable("CARTORIO_TELAS");
        if (telas.isEmpty())
            return;
        QDir().mkpath(telas);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        p_Janela.grab().save(telas + "/" + p_Nome + ".png");
    }
    // The windows of a paid copy answered as a clerk does: the office's clerk
    // 1 signs (the signer dialog photographed as p_FotoAssinante, its title
    // kept in p_Titulo when given), a new act is recorded and its seal shown;
    // every other window is refused. Each window's class goes to p_Janelas.
    static std::function<int(QDialog&)> RespondeCopia(QStringList& p_Janelas, const QString& p_FotoAssinante,
                                                      QString* p_Titulo = nullptr)
    {
        return [&p_Janelas, p_FotoAssinante, p_Titulo](QDialog& p_Janela) {
            p_Janelas << QString::fromLatin1(p_Janela.metaObject()->className());
            if (auto* d = qobject_cast<TFrmSelExtraiCertidao*>(&p_Janela)) {
                d->show();
                if (p_Titulo)
                    *p_Titulo = d->windowTitle();
                d->CmbBxEscreventeAssina->setCurrentIndex(d->CmbBxEscreventeAssina->findData(1));
                Foto(*d, p_FotoAssinante);
                d->BtnGerarDocumentoClick();
                d->hide();
                return d->gv_Liberado ? int(QDialog::Accepted) : int(QDialog::Rejected);
            }
            return RespondeAto(p_Janela);
        };
    }
    // The act choice answered with a new act recorded, and its seal window
    // closed; every other window refused.
    static int RespondeAto(QDialog& p_Janela)
    {
        if (auto* a = qobject_cast<TfrmSelecaoAto*>(&p_Janela)) {
            a->show();
            a->RdBtnGerarLancamento->click();
            a->BtBtnConfirmar->click();
            a->hide();
            return a->result();
        }
        if (qobject_cast<TFrmMostraSelo*>(&p_Janela))
            return int(QDialog::Accepted);
        return int(QDialog::Rejected);
    }

    std::unique_ptr<TProgramaCartorio> m_Programa;
    std::function<int(QDialog&)> m_Modal;
    // The modal windows other than the login's.
    std::function<int(QDialog&)> m_Outros;
    int m_Fins = 0;
    bool m_Entrou = false;
};
