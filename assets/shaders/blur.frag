// Pass 0: one direction of a separable 7-tap binomial blur, _Direction in
// texture units. Binomial weights (n/64) keep a blurred point's total within a
// step of 8-bit rounding across both directions.
uniform sampler2D _MainTex;
uniform vec4 _Direction;
in vec2 v_uv;
out vec4 o_color;
void main() {
    const float w[4] = float[](20.0 / 64.0, 15.0 / 64.0, 6.0 / 64.0, 1.0 / 64.0);
    vec4 sum = texture(_MainTex, v_uv) * w[0];
    for (int i = 1; i < 4; ++i) {
        vec2 d = _Direction.xy * float(i);
        sum += (texture(_MainTex, v_uv + d) + texture(_MainTex, v_uv - d)) * w[i];
    }
    o_color = sum;
}
