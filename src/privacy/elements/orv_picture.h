#pragma once

#include "privacy/display_members.h"
#include "privacy/elements/orv_ef.h"

#include <optional>

namespace pawkeep {

/// A picture (`pic`) or a vector clip (`vec`) of the picture registry, by `defPic`, with its size,
/// scale and tint. A size given before the picture stays for it.
class OrvPicture : public OrvEf {
public:
    enum class Kind { picture, vector };

    explicit OrvPicture(CommandRunner& runner, Kind kind = Kind::picture);

    void setDefPic(std::string_view name);
    /// The picture's size; a vector element without a clip has none.
    double artWidth() const;
    double artHeight() const;
    void setArtWidth(double width);
    void setArtHeight(double height);

    ConsentValue get(std::string_view member) override;
    void set(std::string_view member, const ConsentValue& value) override;
    script::Scriptable* object(std::string_view member) override;
    void dispose() override;
    bool offersPress() const override { return hasPressText(); }

private:
    MovieClip* art() const;
    void applySize();

    Kind kind_;
    /// The picture display of a `pic`, always there; its content changes with `defPic`.
    Ref<MovieClip> bmp_;
    /// The clip of a `vec`, absent until `defPic`.
    Ref<MovieClip> mc_;
    std::optional<ClipMembers> mcMembers_;
    double width_ = 0;
    double height_ = 0;
};

class OrvVector : public OrvPicture {
public:
    explicit OrvVector(CommandRunner& runner) : OrvPicture(runner, Kind::vector) {}
};

} // namespace pawkeep
