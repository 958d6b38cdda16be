#pragma once

namespace ww {

/// The start-up screen, as the popups that interrupt its sign-in know it.
class SignInFlow {
public:
    /// Goes on from wherever the sign-in stands.
    virtual void RestartLogin() = 0;

protected:
    ~SignInFlow() = default;
};

}  // namespace ww
