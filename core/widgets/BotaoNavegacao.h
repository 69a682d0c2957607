#pragma once
// The navigation buttons of a register form's header (Novo, Alterar, Gravar,
// Cancelar, Listar, Voltar, Permissões): a flat button painted with a
// gradient, a selected gradient and a separator line, whose icon comes from an
// image list by index.
#include <QColor>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QToolButton>

class TListaImagens : public QObject {
    Q_OBJECT
public:
    explicit TListaImagens(QObject* p_Pai = nullptr)
        : QObject(p_Pai)
    {
    }
    int Adiciona(const QIcon& p_Imagem);
    QIcon Imagem(int p_Indice) const { return m_Imagens.value(p_Indice); }
    int Quantidade() const { return int(m_Imagens.size()); }

private:
    QList<QIcon> m_Imagens;
};

class TBotaoNavegacao : public QToolButton {
    Q_OBJECT
public:
    explicit TBotaoNavegacao(QWidget* p_Pai = nullptr);

    QColor CorDe() const { return m_CorDe; }
    QColor CorAte() const { return m_CorAte; }
    QColor CorSelecionadaDe() const { return m_CorSelecionadaDe; }
    QColor CorSelecionadaAte() const { return m_CorSelecionadaAte; }
    QColor CorSeparador() const { return m_CorSeparador; }
    void DefineCores(const QColor& p_De, const QColor& p_Ate, const QColor& p_SelecionadaDe,
                     const QColor& p_SelecionadaAte, const QColor& p_Separador);

    TListaImagens* Imagens() const { return m_Imagens; }
    void DefineImagens(TListaImagens* p_Imagens);
    int IndiceImagem() const { return m_IndiceImagem; }
    void DefineIndiceImagem(int p_Indice);

    QColor CorFonte() const;
    void DefineCorFonte(const QColor& p_Cor);

protected:
    void paintEvent(QPaintEvent* p_Evento) override;
    // A change of the button's action (enabled after a save) copies the
    // action's look onto the button; the image of the list stays.
    void actionEvent(QActionEvent* p_Evento) override;

private:
    void AtualizaIcone();

    QColor m_CorDe, m_CorAte, m_CorSelecionadaDe, m_CorSelecionadaAte, m_CorSeparador;
    QPointer<TListaImagens> m_Imagens;
    int m_IndiceImagem = -1;
};

// Colours and images of the navigation buttons that are direct children of
// the header panel (exactly TBotaoNavegacao, not a class derived from it), by
// the user's colour scheme: "A" blue, "V" green, "Z" grey take
// p_ImagensAVZ; any other letter takes p_ImagensOutros and each button's own
// colour by its name.
void AplicaCorBotoesNavegacao(QWidget* p_Painel, const QString& p_Esquema, TListaImagens* p_ImagensOutros,
                              TListaImagens* p_ImagensAVZ);
