/*
 * Gives the service desk tests a shared fixture that seeds the tables, opens the real form and
 * drives it through its named controls. SetUp fills the database and the static session state the
 * form reads, and TearDown destroys the form before clearing both. A typical test queues tickets
 * with Senha, enters one with Valida, adds charges with Inclui, then checks rows with Linhas and
 * Status and messages with Disse. Modal stands in for the user in the delivery dialog, steered by
 * the m_ fields at the end of the class.
 */
#pragma once
// The service desk on a fresh database: a terminal, its ticket kinds, the
// court and auxiliary acts, and the dialogs the desk opens answered at once.
#include "acts/atendimento/FrmAtendimento.h"
#include "acts/caixa/InfoCaixa.h"
#include "acts/protocolo/FrmProtocoloEntrega.h"
#include "core/data/DataSetMemoria.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/controls/TextoMascara.h"
#include "shell/forms/PnlPesquisa.h"
#include "tests/acts/ComBancoAtos.h"
#include "tests/support/ApresentadorGravador.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableView>

#include <gtest/gtest.h>

// Terminal 3 ("BALCAO03") serves kinds A and B in automatic mode. Court acts:
// 101 costs 10,00 with a seal of 1,50; 110 needs a release to be added; 120
// is free with the "IGB" seal class; 130 needs a delivery protocol.
// Auxiliary acts: 7 costs 5,00, 8 has its price typed, 9 is a debit.
class FrmAtendimentoTest : public TTesteAtosComBanco {
protected:
    void SetUp() override
    {
        // The base comes first because the statements below need its database.
        TTesteAtosComBanco::SetUp();
        // The day is taken from the database, not the workstation clock, so DataServidor agrees
        // with the CURRENT_DATE that Senha writes.
        m_Hoje = Escalar("SELECT CURRENT_DATE FROM RDB$DATABASE").toDate();
        DataServidor::Limpa();
        DataServidor::Atualiza(TDateTime::DeData(m_Hoje));
        TInfoCaixa::Libera();
        TInfoConexao::NomeComputador = QStringLiteral("BALCAO03");
        TCartorio::CodTerminalAtendimento = 3;
        TCartorio::TipoSenha = QStringLiteral("A");
        TCartorio::TipoAtendTerminal = QStringLiteral("PN");
        TCartorio::SenhaEmAtendimento.clear();
        TUsuarioLogado::UCIdUser = 5;
        // Matches the CODESCREVENTE inserted just below; saved charges are expected to carry this
        // 4.
        TUsuarioLogado::CodigoDUXOR = QStringLiteral("4");
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, CARGO, CARGO_ZUZADADI) VALUES (4, 'ANA', 'A', 'ESCREVENTE', 'ESCREVENTE')");
        Sql("INSERT INTO ATEND_TERMINAL (CODATEND_TERM, NOME_TERM, ATENDIMENTO) VALUES (3, 'BALCAO03', 'PN')");
        Sql("INSERT INTO ATEND_TIPO (CODATEND_TIPO, TITULO, SIGLA, STATUS, CONTADOR_ATENDIMENTO) VALUES (1, 'GERAL', 'A', 'A', 0)");
        Sql("INSERT INTO ATEND_TIPO (CODATEND_TIPO, TITULO, SIGLA, STATUS, CONTADOR_ATENDIMENTO) VALUES (2, 'CERTIDAO', 'B', 'A', 0)");
        Sql("INSERT INTO ATEND_CONFIG_TERM (CODATEND_TERM, CODATEND_TIPO) VALUES (3, 1)");
        Sql("INSERT INTO ATEND_CONFIG_TERM (CODATEND_TERM, CODATEND_TIPO) VALUES (3, 2)");
        SeloClassificacao(1, "ABC", "1.5");
        SeloClassificacao(2, "IGB", "0");
        // The first number is the act's id and the second its code: charges store the id (ID_ATO =
        // 1) while users type the code (101). The last argument picks the seal class above, so 120
        // falls under "IGB".
        Ato(1, 101, QStringLiteral("BUSCA"), "10", 1);
        Ato(2, 110, QStringLiteral("ESCRITURA"), "20", 1);
        Ato(3, 120, QStringLiteral("CERTIDAO GRATUITA"), "8", 2);
        Ato(4, 130, QStringLiteral("CERTIDAO COM ENTREGA"), "12", 1);
        Ato(5, 102, QStringLiteral("PROCURACAO"), "15", 1);
        Sql("UPDATE ATOS_TJ SET PROTOCOLO_DE_ENTREGA = 'S' WHERE CODIGO_ATO = 130");
        Sql("INSERT INTO ATEND_ATOS_AUX (CODATO_AUX, DESCRICAO, VALOR) VALUES (7, 'COPIA', 5)");
        Sql("INSERT INTO ATEND_ATOS_AUX (CODATO_AUX, DESCRICAO, VALOR) VALUES (8, 'SERVICO', 0)");
        Sql("INSERT INTO ATEND_ATOS_AUX (CODATO_AUX, DESCRICAO, VALOR, DEB_CRED) VALUES (9, 'DEVOLUCAO', 3, 'D')");
        // Drops whatever the seeding recorded, so a test starts with an empty message list.
        Gravador().Limpa();
    }
    void TearDown() override
    {
        // The form goes first, while the database and the static values it works with still exist.
        m_Form.reset();
        TInfoCaixa::Libera();
        TCartorio::CodTerminalAtendimento = 0;
        TCartorio::TipoSenha.clear();
        TCartorio::TipoAtendTerminal.clear();
        TCartorio::SenhaEmAtendimento.clear();
        TUsuarioLogado::UCIdUser = 0;
        TUsuarioLogado::CodigoDUXOR.clear();
        DataServidor::Limpa();
        TTesteAtosComBanco::TearDown();
    }

    // The delivery-protocol dialog is filled and confirmed, or cancelled.
    int Modal(QDialog& p_Janela) override
    {
        if (auto* protocolo = qobject_cast<TFrmProtocoloEntrega*>(&p_Janela)) {
            // Counted before the cancel branch, so a cancelled dialog counts as opened too.
            ++m_Protocolos;
            if (!m_ConfirmaProtocolo)
                return QDialog::Rejected;
            protocolo->show();
            protocolo->QZ_TextEdit_Solicitante->setText(m_Solicitante);
            protocolo->QZ_TextEdit_Nome->setText(QStringLiteral("JOSE"));
            // The OK handler is called directly and the dialog's own result is returned, so the
            // dialog's checks decide the outcome rather than this override.
            protocolo->BtnOkClick();
            protocolo->hide();
            return protocolo->result();
        }
        return TTesteAtosComBanco::Modal(p_Janela);
    }

    // A ticket of today; p_Terminal 0 leaves it in the queue.
    int Senha(int p_Codigo, const char* p_Sigla, int p_Numero, const char* p_Status, int p_Terminal = 0,
              int p_Preferencial = 1) const
    {
        // Letter B maps to kind 2 and any other letter to kind 1, matching the two kinds of SetUp.
        // p_Preferencial 0 marks a preferential ticket and the default 1 an ordinary one. The date
        // is the current one, so tickets of other days are inserted by hand in the tests.
        Sql(QStringLiteral("INSERT INTO ATEND_SENHA (CODATEND_SENHA, CODATEND_TIPO, CODATEND_TERM, SIGLA_SENHA, "
                           "NUMERO_SENHA, DATA_SENHA, HORA_SENHA, STATUS, PREFERENCIAL) VALUES (%1, %2, %3, '%4', %5, "
                           "CURRENT_DATE, CURRENT_TIME, '%6', %7)")
                .arg(p_Codigo)
                .arg(QString::fromLatin1(p_Sigla) == QLatin1String("B") ? 2 : 1)
                .arg(p_Terminal ? QString::number(p_Terminal) : QStringLiteral("NULL"))
                .arg(QString::fromLatin1(p_Sigla))
                .arg(p_Numero)
                .arg(QString::fromLatin1(p_Status))
                .arg(p_Preferencial));
        return p_Codigo;
    }
    QString Status(int p_Codigo) const
    {
        return Escalar(QStringLiteral("SELECT STATUS FROM ATEND_SENHA WHERE CODATEND_SENHA = %1").arg(p_Codigo))
            .toString();
    }
    int Linhas(const QString& p_Onde = QStringLiteral("1 = 1")) const
    {
        // The condition is pasted in after WHERE; the default 1 = 1 counts the whole table.
        return Escalar(QStringLiteral("SELECT COUNT(*) FROM ATEND_LANCAMENTO WHERE ") + p_Onde).toInt();
    }
    QStringList Mensagens() const
    {
        QStringList r;
        for (const auto& m : Gravador().mensagens)
            r << m.texto;
        return r;
    }
    // Compares whole texts, so a message that merely contains p_Texto does not count.
    bool Disse(const QString& p_Texto) const { return Mensagens().contains(p_Texto); }

    TFrmAtendimento& Abre()
    {
        // The new form is built before the assignment destroys a previous one, and references to
        // the old form end here.
        m_Form = std::make_unique<TFrmAtendimento>();
        m_Form->show();
        return *m_Form;
    }
    template <class W>
    W* Controle(const char* p_Nome) const
    {
        W* w = m_Form->findChild<W*>(QString::fromLatin1(p_Nome));
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value; the failure carries the control's name.
        EXPECT_NE(w, nullptr) << p_Nome;
        return w;
    }
    // click() does nothing on a disabled button, so a test that depends on the click must check
    // its effect.
    void Clica(const char* p_Nome) const { Controle<QPushButton>(p_Nome)->click(); }
    QString Texto(const char* p_Nome) const { return Controle<QLineEdit>(p_Nome)->text(); }

    // The charges page with the ticket typed and validated.
    TFrmAtendimento& Valida(const QString& p_Senha)
    {
        // An open form is reused, so repeated calls within a test act on the same window and
        // earlier references stay valid.
        TFrmAtendimento& f = m_Form ? *m_Form : Abre();
        Clica("BtnLancamentos");
        // The text goes in without the mask's literals: "A12", not "A-12".
        DefineTextoSemLiterais(*Controle<TQZ_MaskEdit>("MaskEditSenha"), p_Senha);
        Clica("BitBtnValidarSenha");
        return f;
    }
    // Chooses a court act (p_Auxiliar false) or an auxiliary act by code.
    void Escolhe(int p_Codigo, bool p_Auxiliar = false) const
    {
        // The kind is chosen first, as it decides which of the two search panels applies.
        m_Form->m_Tipos->button(p_Auxiliar ? 1 : 0)->click();
        TPnlPesquisa* p = Controle<TPnlPesquisa>(p_Auxiliar ? "PnlPesquisaAtoAuxiliar" : "PnlPesquisaAtoTJ");
        p->PesquisaComboEdit->setText(QString::number(p_Codigo));
        p->PesquisaCodigo(false);
        // The exit handler is called by hand, since the code is set without moving the focus; it
        // stands for the user leaving the panel.
        if (p_Auxiliar)
            m_Form->PnlPesquisaAtoAuxiliarExit();
        else
            m_Form->PnlPesquisaAtoTJExit();
    }
    void Inclui(int p_Codigo, int p_Quantidade, bool p_Auxiliar = false, const char* p_Valor = nullptr) const
    {
        // The act comes before the price, because choosing an act sets its own price and would
        // overwrite a typed one. A null p_Valor keeps the price the act brought.
        Escolhe(p_Codigo, p_Auxiliar);
        if (p_Valor)
            Controle<QLineEdit>("QZ_ValidadorNum_ValorEmol")->setText(QString::fromLatin1(p_Valor));
        Controle<QLineEdit>("QZ_ValidadorNum_Quantidade")->setText(QString::number(p_Quantidade));
        Clica("BitBtnIncluir");
    }
    // Makes the grid's row p_Linha (0-based) the current one.
    void Seleciona(int p_Linha) const
    {
        QTableView* grade = Controle<QTableView>("cxGrdConsulta");
        grade->setCurrentIndex(grade->model()->index(p_Linha, 0));
    }

    QDate m_Hoje;
    // Owns the window; empty until Abre or the first Valida.
    std::unique_ptr<TFrmAtendimento> m_Form;
    // False makes Modal reject the delivery dialog without filling it.
    bool m_ConfirmaProtocolo = true;
    // Read when the dialog opens, so a test can change it between two openings to tell an edit
    // from the first entry.
    QString m_Solicitante = QStringLiteral("MARIA");
    // Zero proves that a refusal came before the delivery dialog was opened.
    int m_Protocolos = 0;
};
