#pragma once

#include "localization/text_table.h"
#include "runtime/display/movie_clip.h"

namespace pawkeep {

/// Whether the network-information service is there and reports no connection.
bool networkIsDown();

/// A translator for the dialog's texts, looked for among the services. Without one the dialog
/// shows the texts of its art.
class TranslateClass {
public:
    virtual ~TranslateClass() = default;

    virtual std::string getTxt(std::string_view key) const = 0;
    /// Fits the key's text into the field in capitals, and again after a change of language.
    virtual void fitInCapitals(TextField& field, std::string_view key, int mostLines) = 0;
};

/// Translates from a text table, in whatever language it shows at the time.
class TextTableTranslator : public TranslateClass {
public:
    explicit TextTableTranslator(TextTable& table) : table_(table) {}

    std::string getTxt(std::string_view key) const override { return table_.getTxt(key); }
    void fitInCapitals(TextField& field, std::string_view key, int mostLines) override;

private:
    TextTable& table_;
};

/// Says that the network connection failed. A press on either button removes it, and so do the
/// back key and a tap elsewhere, which then goes on to what it was on: the dialog stays over
/// nothing that the player has gone on to.
class NNetworkDialog : public MovieClip {
public:
    NNetworkDialog();

    /// Listens on the stage and for the keys, from the next press on.
    void watchThePlayer();

private:
    void translate(std::string_view field, std::string_view key, int mostLines);
    void onKey(KeyboardEvent& key);

    bool pressedElsewhere_ = false;
};

/// The holder of the no-network dialog.
class NNetwork {
public:
    static NNetwork& INS();

    /// Opens a new dialog in the middle of the stage, or as near it as hides nothing pressable, in
    /// place of one that is still open.
    void showDialog();
    void closeDialog();
    bool isOpen() const { return static_cast<bool>(dialog_); }

private:
    Handle<NNetworkDialog> dialog_;
};

} // namespace pawkeep
