#pragma once

#include "privacy/elements/orv_picture.h"
#include "runtime/text/text_field.h"

namespace pawkeep {

class OrvButton;

/// A line of text (`txt`) with at most one inline link, whose command text runs on a press.
class OrvText : public OrvEf {
public:
    explicit OrvText(CommandRunner& runner);
    ~OrvText() override;

    /// Shows the text; a link "<a ...>words</a>" takes the options color=, underline=, textSize=
    /// and onPress=[...] from anywhere in the text.
    void setText(std::string_view text);
    void setTextSize(double size);
    void setFont(std::string font);
    void setAlign(std::string_view align);
    void setColor(std::uint32_t color);
    void setTextColor(std::uint32_t color);
    /// A line of `outlineColor` round the letters, shown while `outlineWidth` is above 0.
    void setOutline(std::uint32_t color, double width);
    void setBox(std::optional<double> width, std::optional<double> height);

    TextField& tf() const { return *tf_; }
    const TextFormat& format() const { return format_; }
    /// The link's press area; null until a link with a command has been shown.
    OrvButton* btn() const { return btn_.get(); }

    ConsentValue get(std::string_view member) override;
    void set(std::string_view member, const ConsentValue& value) override;
    script::Scriptable* object(std::string_view member) override;
    void dispose() override;
    /// The field itself takes no pointer: only a link's press area can be pressed.
    bool offersPress() const override;

private:
    struct Link {
        int begin = 0;
        int end = 0;
        TextFormat format;
    };

    void applyFormat();
    void placePressArea(const std::string& command);

    Ref<TextField> tf_;
    TextFormat format_;
    std::optional<Link> link_;
    Ref<OrvButton> btn_;
    std::uint32_t outlineColor_ = 0;
    double outlineWidth_ = 0;
};

/// A button (`btn`): a background picture with a centred caption.
class OrvButton : public OrvEf {
public:
    static constexpr int DFL_SIZE = 36;

    explicit OrvButton(CommandRunner& runner);

    OrvPicture& bg() const { return *bg_; }
    OrvText& txt() const { return *txt_; }
    int adt = 10;

    void setTextSize(double size);

    ConsentValue get(std::string_view member) override;
    void set(std::string_view member, const ConsentValue& value) override;
    script::Scriptable* object(std::string_view member) override;
    void dispose() override;
    bool offersPress() const override { return hasPressText(); }

private:
    Ref<OrvPicture> bg_;
    Ref<OrvText> txt_;
};

} // namespace pawkeep
