/*
 * Shows one registry picture or vector clip and keeps a requested size for it. A picture lives in
 * the permanent holder bmp_, whose content is swapped; a vector clip is itself replaced in mc_.
 * Both ways of setting the art end in applySize(), as do the size setters, so size and art may be
 * given in either order.
 */
#include "privacy/elements/orv_picture.h"

#include "privacy/elements/orv_pic_base.h"

#include <cmath>

namespace pawkeep {

OrvPicture::OrvPicture(CommandRunner& runner, Kind kind) : OrvEf(runner), kind_(kind) {
    if (kind_ == Kind::picture) {
        bmp_ = make<MovieClip>();
        bmp_->setName("bmp");
        addChild(bmp_);
    }
}

MovieClip* OrvPicture::art() const {
    return kind_ == Kind::picture ? bmp_.get() : mc_.get();
}

void OrvPicture::setDefPic(std::string_view name) {
    if (kind_ == Kind::picture) {
        bmp_->removeChildren();
        // The holder's scale carries the last picture's stretch, which must not pass to the next
        // one.
        bmp_->setScale(1);
        if (Ref<MovieClip> picture = OrvPicBase::INS().getPic(name)) {
            bmp_->addChild(picture);
        }
    } else {
        if (mc_) {
            removeChild(*mc_);
        }
        // The members wrap the clip in mc_, so they go before that clip is replaced.
        mcMembers_.reset();
        mc_ = OrvPicBase::INS().getVec(name);
        if (mc_) {
            mc_->setName("mc");
            addChild(mc_);
            mcMembers_.emplace(*mc_);
        }
    }
    applySize();
}

void OrvPicture::applySize() {
    MovieClip* shown = art();
    // An empty holder has no extent to stretch; the wanted size waits in width_ and height_ until
    // a picture comes.
    if (shown == nullptr || (kind_ == Kind::picture && shown->numChildren() == 0)) {
        return;
    }
    // Zero stands for a size not given and leaves that side of the art alone.
    if (width_ != 0) {
        shown->setWidth(width_);
    }
    if (height_ != 0) {
        shown->setHeight(height_);
    }
}

double OrvPicture::artWidth() const {
    const MovieClip* shown = art();
    if (shown == nullptr) {
        throw script::Failure("a vector element without its clip has no size");
    }
    return shown->width();
}

double OrvPicture::artHeight() const {
    const MovieClip* shown = art();
    if (shown == nullptr) {
        throw script::Failure("a vector element without its clip has no size");
    }
    return shown->height();
}

void OrvPicture::setArtWidth(double width) {
    if (!std::isfinite(width)) {
        throw script::Failure("a width takes a number");
    }
    width_ = width;
    applySize();
}

void OrvPicture::setArtHeight(double height) {
    if (!std::isfinite(height)) {
        throw script::Failure("a height takes a number");
    }
    height_ = height;
    applySize();
}

ConsentValue OrvPicture::get(std::string_view member) {
    if (member == "width") {
        return artWidth();
    }
    if (member == "height") {
        return artHeight();
    }
    return OrvEf::get(member);
}

void OrvPicture::set(std::string_view member, const ConsentValue& value) {
    if (member == "defPic") {
        setDefPic(textOf(value));
    } else if (member == "width") {
        setArtWidth(numberOf(value));
    } else if (member == "height") {
        setArtHeight(numberOf(value));
    } else if (member == "scale") {
        // Scale acts on the whole element and width on the art inside it, so they multiply: width
        // 200 at scale 0.5 is shown 100 wide.
        setScale(numberOf(value));
    } else if (member == "color") {
        setColorHex(*this, textOf(value));
    } else {
        OrvEf::set(member, value);
    }
}

script::Scriptable* OrvPicture::object(std::string_view member) {
    if (member == "mc" && kind_ == Kind::vector) {
        // The pointer leads into mcMembers_, which each defPic rebuilds or clears, so don't hold
        // it across one.
        return mcMembers_ ? &*mcMembers_ : nullptr;
    }
    return OrvEf::object(member);
}

void OrvPicture::dispose() {
    if (bmp_) {
        // The holder itself stays, because setDefPic() uses bmp_ without a check.
        bmp_->removeChildren();
    }
    if (mc_) {
        removeChild(*mc_);
        mcMembers_.reset();
        mc_.reset();
    }
    OrvEf::dispose();
}

} // namespace pawkeep
