// Blur along the rays from (_CenterX, _CenterY) (screen fractions), by _Strength.
uniform sampler2D _MainTex;
uniform float _CenterX;
uniform float _CenterY;
uniform float _Strength;
in vec2 v_uv;
out vec4 o_color;
void main() {
    vec2 dir = v_uv - vec2(_CenterX, _CenterY);
    vec4 sum = vec4(0.0);
    const int taps = 10;
    for (int i = 0; i < taps; ++i) {
        float s = 1.0 - _Strength * 0.1 * float(i) / float(taps);
        sum += texture(_MainTex, vec2(_CenterX, _CenterY) + dir * s);
    }
    o_color = sum / float(taps);
}
